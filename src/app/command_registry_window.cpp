#include "app/command_registry_window.h"

#include "almanac/almanac_window.h"
#include "almanac/auspicious_days_window.h"
#include "app/shell_commands_window.h"
#include "astrology/constellation_commands_window.h"
#include "astrology/fingerprint_window.h"
#include "astrology/pairing_window.h"
#include "names/name_commands_window.h"
#include "names/naming_handbook_window.h"
#include "names/net_name_window.h"
#include "numbers/digit_reading_window.h"
#include "numbers/qq_pairing_window.h"
#include "numbers/zhuge_window.h"
#include "pillars/pillar_commands_window.h"

namespace kelvara {
namespace {

using K = ActionKind;

constexpr CommandRow kRows[] = {
    // The main window's own commands.
    {K::kCommand, "NewReading", &RunNewReading},
    {K::kCommand, "OpenRecord", &RunOpenRecord},
    {K::kCommand, "PrintSetup", &RunPrintSetup},
    {K::kCommand, "Exit", &RunExit},
    {K::kCommand, "UpgradeNotice", &RunUpgradeNotice},
    {K::kPeriphery, "About", &RunAbout},
    {K::kPeriphery, "HelpTopics", &RunHelpTopics},
    {K::kPeriphery, "CustomerService", &RunCustomerService},
    // Four Pillars.
    {K::kReport, "FourPillarsReport", &RunFourPillarsReport},
    {K::kReport, "BirthInfoBasic", &RunBirthInfoBasic},
    {K::kReport, "BirthInfoBoneWeight", &RunBirthInfoBoneWeight},
    {K::kReport, "BirthInfoBloodType", &RunBirthInfoBloodType},
    // Names.
    {K::kReport, "NameReport", &RunNameReport},
    {K::kReport, "ThreeTalentReading", &RunThreeTalentReading},
    {K::kCommand, "NameHandbook", &RunNameHandbook},
    {K::kWindow, "TFrmChangeName", &OpenNamingHandbook},
    {K::kWindow, "TFrmNameCome", &OpenSurnameOriginWindow},
    {K::kWindow, "TFrmWangming", &OpenNetNameWindow},
    // Numbers and characters.
    {K::kWindow, "TFrm_SJcs", &OpenDigitReadingWindow},
    {K::kWindow, "TFrmQQhm", &OpenDigitReadingWindow},
    {K::kWindow, "TFrm_onther", &OpenDigitReadingWindow},
    {K::kWindow, "TFormQQpeidui", &OpenQQPairingWindow},
    {K::kReport, "Zhuge", &RunZhuge},
    // Astrology and pairings.
    {K::kReport, "ConstellationReport", &RunConstellationReport},
    {K::kReport, "ConstellationFacet", &RunConstellationFacet},
    {K::kWindow, "TFrm_xzhuo", &OpenPairingWindow},
    {K::kWindow, "TFrm_SxPeid", &OpenPairingWindow},
    {K::kWindow, "TFrm_Xuex", &OpenPairingWindow},
    {K::kWindow, "TFrmzhiwen", &OpenFingerprintWindow},
    // The almanac.
    {K::kWindow, "TFormHuangdao", &OpenAlmanacWindow},
    {K::kWindow, "TFrmZeri", &OpenAuspiciousDaySearch},
};

}  // namespace

std::span<const CommandRow> CommandRegistry() { return kRows; }

}  // namespace kelvara
