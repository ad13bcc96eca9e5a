#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace kelvara {

// The main window's pictures, painted in code.

// The input strip's background: a soft celadon band with a faint cloud scroll.
QPixmap InputStripBackground(QSize size);
// What the centre shows before the first reading: a taiji over the eight
// trigrams and the program's name.
QPixmap DocumentBackground(QSize size);
// The heading of a left-column section.
QPixmap SectionHeading(const QString& title, QSize size);
// The round seal of a picture button, with one character on it.
QIcon PictureButtonIcon(const QString& glyph);
// The application icon: a taiji.
QIcon ApplicationIcon();

// The width of the main window's left column.
inline constexpr int kLeftColumnWidth = 193;

// A left-column section heading as a label of the column's width.
QLabel* MakeSectionHeading(QWidget* parent, const QString& title);
// A picture button of the left column: a seal with `glyph`, tooltip `tip`.
QToolButton* MakePictureButton(QWidget* parent, const QString& name,
                               const QString& glyph, const QString& tip);

}  // namespace kelvara
