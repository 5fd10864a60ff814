#pragma once

namespace velmora::theme {

// Makes the dark appearance the default of every display's GTK settings made from now on, so
// that GTK loads its theme's dark variant when it first loads the theme. Asked for once the
// settings exist, as install() does, the light variant is loaded first and then replaced. Call it
// before GTK starts; afterwards it changes nothing that is already made.
void preferDarkFromTheStart();

}  // namespace velmora::theme
