// The schematic window's image list `ImageList1`: sixteen pictures of 16 x 16 pixels.
//  1 channel reach, 2 structure reach, 3 outlet, 4 sub-area: the element icons and legend rows;
//  5 the diversion's legend row;
//  6-11 the toolbar buttons Frame, Zoom In, Zoom Out, Drag, Pan, Pointer;
//  12-15 the mouse pointers of the Zoom In, Zoom Out, Drag and Pan modes;
//  16 a small schematic, written only by Save Icons.
// The magnifiers and the arrow are the plot window's own pictures.
#pragma once
#include <QCursor>
#include <QPixmap>

namespace syl {

constexpr int kTopoPictureCount = 16;
constexpr int kTopoPictureSize = 16;

// Picture `index` (1-16); a null pixmap for any other index.
QPixmap TopoPicture(int index);
// The mouse pointer made from picture 12-15, its hot spot where the mode acts.
QCursor TopoCursor(int index);

}  // namespace syl
