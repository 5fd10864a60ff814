// A generic widget that reaches up into the app: the build must refuse it.
#include "widgets/LazyList.h"
#include "app/RootView.h"
