// The pictures of the plot window's image list `ImageList1`, drawn here: 1 Save As (a disk),
// 2 Preview (a page under a magnifier), 3 Print (a printer), 4 Copy (two pages), 5 Zoom In and
// 6 Zoom Out (a magnifier with a plus or a minus), 7 Pointer (an arrow); 8 and 9 are not used;
// 10 is the zoom cursor (a larger magnifier whose hot spot is the lens centre).
#pragma once
#include <QCursor>
#include <QPixmap>

namespace syl {

// Picture `index` (1-10); a null pixmap for 8, 9 and any other index.
QPixmap ImageListPicture(int index);
// The zoom cursor made from picture 10.
QCursor ZoomCursor();

}  // namespace syl
