// A generic widget that reaches up into the app: the build must refuse it.
#include "app/RootView.h"
#include "widgets/LazyList.h"
