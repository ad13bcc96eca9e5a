#pragma once

#include "app/command_catalogue.h"

namespace kelvara {

class TFrmmain;

// The main window's own commands: 新建测算, 打开记录..., 打印设置...,
// 退出系统 (and 退出), 软件升级, and the periphery (关于系统, 帮助主题,
// 客户服务).
void RunNewReading(TFrmmain& window, const CommandRequest& request);
void RunOpenRecord(TFrmmain& window, const CommandRequest& request);
void RunPrintSetup(TFrmmain& window, const CommandRequest& request);
void RunExit(TFrmmain& window, const CommandRequest& request);
void RunUpgradeNotice(TFrmmain& window, const CommandRequest& request);
void RunAbout(TFrmmain& window, const CommandRequest& request);
void RunHelpTopics(TFrmmain& window, const CommandRequest& request);
void RunCustomerService(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
