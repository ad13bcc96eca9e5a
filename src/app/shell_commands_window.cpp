#include "app/shell_commands_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "app/main_window.h"
#include "app/prompt_dialog.h"

namespace kelvara {

void RunNewReading(TFrmmain& window, const CommandRequest&) {
  window.NewReading();
}

void RunOpenRecord(TFrmmain& window, const CommandRequest&) {
  window.OpenDocument();
}

void RunPrintSetup(TFrmmain& window, const CommandRequest&) {
  // Any failure of the dialog is ignored.
  try {
    RunPageSetup(&window, window.printer());
  } catch (...) {
  }
}

void RunExit(TFrmmain&, const CommandRequest&) { QApplication::quit(); }

void RunUpgradeNotice(TFrmmain& window, const CommandRequest&) {
  ShowPrompt(&window, "感谢你的使用,软件是最新版无需升级!");
}

void RunAbout(TFrmmain& window, const CommandRequest&) {
  ShowPrompt(&window,
             "Kelvara 命理大全\n八字、姓名、星座、周易、黄历与万年历。\n"
             "一切推算都在本机完成，不需要网络。");
}

void RunHelpTopics(TFrmmain& window, const CommandRequest&) {
  const QString help = QString::fromStdU16String(
      (window.store().directory() / "RAriru.chm").u16string());
  if (QFile::exists(help)) QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void RunCustomerService(TFrmmain& window, const CommandRequest&) {
  ShowPrompt(&window,
             "Kelvara 在本机运行，不收集也不上传任何资料。\n"
             "使用中的问题，请先查看“帮助”菜单中的帮助主题。");
}

}  // namespace kelvara
