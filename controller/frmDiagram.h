// Help window: the diagram of the Sylvanor system, drawn when the window opens.
#pragma once
#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace syl {

// The system diagram: programs, files, graphics output and the flows between them, with a legend.
QImage SystemDiagram();

class frmDiagram : public QWidget {
  Q_OBJECT
 public:
  explicit frmDiagram(QWidget* parent = nullptr);

  QScrollArea* picDiagram = nullptr;
  QLabel* imgDiagram = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace syl
