#pragma once

class QWidget;

namespace zalvero {

// Move a top-level window so its outer rectangle, frame included, is centred. Call before show()
// or after; a window not yet shown takes the size show() would give it, but its frame is not known
// yet, so it ends up off by half a frame.
void CenterOnOwner(QWidget* window, QWidget* owner);
void CenterOnScreen(QWidget* window);

}  // namespace zalvero
