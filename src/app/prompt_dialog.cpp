#include "app/prompt_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTreeView>

#include "app/qt_text.h"

namespace kelvara {
namespace {

DialogHooks& Hooks() {
  static DialogHooks hooks;
  return hooks;
}

}  // namespace

void SetDialogHooks(DialogHooks hooks) { Hooks() = std::move(hooks); }

void ShowPrompt(QWidget* parent, std::string_view text) {
  if (Hooks().prompt) return Hooks().prompt(text);
  QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), Q(text),
                  QMessageBox::Ok, parent);
  box.exec();
}

void ShowErrorBox(QWidget* parent, std::string_view text) {
  if (Hooks().error) return Hooks().error(text);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), Q(text),
                  QMessageBox::Ok, parent);
  box.exec();
}

namespace {

// Qt's own file dialog, in Chinese, wide enough that its columns (name,
// size, kind, date) can be read.
QString RunFileDialog(QWidget* parent, const QString& title,
                      QFileDialog::AcceptMode mode, const QString& proposed,
                      const QString& filter) {
  QFileDialog dialog(parent, title, QString(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setLocale(QLocale(QLocale::Chinese, QLocale::China));
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  dialog.resize(820, 480);
  if (auto* details =
          dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->resizeSection(0, 300);
    details->header()->resizeSection(2, 110);
    details->header()->resizeSection(3, 190);
  }
  dialog.setViewMode(QFileDialog::Detail);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

QString AskOpenFileName(QWidget* parent) {
  if (Hooks().open_file_name) return Hooks().open_file_name();
  return RunFileDialog(parent, QStringLiteral("打开记录"),
                       QFileDialog::AcceptOpen, {}, {});
}

QString AskSaveFileName(QWidget* parent, const QString& title,
                        const QString& proposed, const QString& filter) {
  if (Hooks().save_file_name) return Hooks().save_file_name(proposed);
  return RunFileDialog(parent, title, QFileDialog::AcceptSave, proposed,
                       filter);
}

void RunPageSetup(QWidget* parent, QPrinter& printer) {
  if (Hooks().page_setup) return Hooks().page_setup(printer);
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

}  // namespace kelvara
