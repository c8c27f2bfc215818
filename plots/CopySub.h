// Copying a picture to the clipboard as a bitmap, for the plot window's Copy, Save As,
// Preview and Print and for the schematic's Copy and Print.
//
// Both routines replace the clipboard's content with the bitmap alone and return the bitmap
// they made, so that a caller that saves, shows or prints the picture uses exactly what it
// copied (never what it reads back from the clipboard, which another program may have
// changed). When no bitmap can be made (a picture too small), they return a null image and
// leave the clipboard as it was. Sizes are taken at 15 twips a pixel.
#pragma once
#include <QImage>

class QWidget;

namespace syl {

// The picture box as shown on the screen, its child controls included, from its top-left
// corner: (width - 45 twips) by (height - 50 twips), in whole pixels.
QImage CopyToClipboard(QWidget* picture);

// The schematic's picture `topo`, from its top-left corner, at the size taken from the
// schematic window's outer size in twips (see SchematicBitmapSize); where the picture is
// smaller than that, the rest is white.
QImage CopyTopoToClipboard(const QImage& topo, double windowWidthTwips, double windowHeightTwips);
// The same for a picture box on the schematic window `window` (its outer size is the frame's).
QImage CopyTopoToClipboard(QWidget* topoPic, const QWidget* window);

}  // namespace syl
