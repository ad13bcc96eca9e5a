#pragma once

#include <CLI/CLI.hpp>

namespace kelvara::cli {

// Each group of readings adds its subcommands to the application.
void AddCalendarCommands(CLI::App& app);
void AddBirthCommand(CLI::App& app);
void AddAttributeCommands(CLI::App& app);
// The readings of the input strip that print a document (bazi, name,
// sancai, …): one row each in document_readings.cpp.
void AddDocumentReadings(CLI::App& app);
void AddPillarCommands(CLI::App& app);
void AddNameCommands(CLI::App& app);
void AddSurnameAndNetNameCommands(CLI::App& app);
void AddNamingCommand(CLI::App& app);
// phone, qq, number, qqpair and zhuge.
void AddNumberCommands(CLI::App& app);
// pair and fingerprint (the constellation report is a document reading).
void AddAstrologyCommands(CLI::App& app);
// almanac and zeri.
void AddAlmanacCommands(CLI::App& app);

// Every group, in the order --help lists them.
inline constexpr void (*kCommandGroups[])(CLI::App&) = {
    &AddCalendarCommands,          &AddBirthCommand,    &AddAttributeCommands,
    &AddDocumentReadings,          &AddPillarCommands,  &AddNameCommands,
    &AddSurnameAndNetNameCommands, &AddNamingCommand,   &AddNumberCommands,
    &AddAstrologyCommands,         &AddAlmanacCommands,
};

}  // namespace kelvara::cli
