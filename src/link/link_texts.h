#pragma once

// The language keys of the transfer texts, and the texts in a language.

#include "link/link_interfaces.h"

#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

namespace LinkKey {
inline constexpr std::string_view ReadData = "F2_L_READ_DATA";
inline constexpr std::string_view WriteData = "F2_L_WRITE_DATA";
inline constexpr std::string_view TestConnect = "F2_TEST_CONNECT";
inline constexpr std::string_view PrepareRead = "F2_PR_DATA_READ";
inline constexpr std::string_view DeviceNoLink = "F2_DEVICE_N_LINK";
inline constexpr std::string_view DeviceSettingsError = "F2_DEVICE_SET_ERR";
inline constexpr std::string_view ReadError = "F2_ERR_READ";
inline constexpr std::string_view ReadOk = "F2_READ_OK";
inline constexpr std::string_view DataCheck = "F2_DATA_CHECK";
inline constexpr std::string_view PrepareWrite = "F2_PREP_DATA_WRITE";
inline constexpr std::string_view WriteError = "F2_WRITE_ERR";
inline constexpr std::string_view WriteOk = "F2_WRITE_OK";
inline constexpr std::string_view DumpVersionError = "F2_DAMP_VER_ERR";
inline constexpr std::string_view ConfirmWrite = "F2_MESSAGE_Q_W_D";
inline constexpr std::string_view ReadCaption = "F2_MESSAGE_R_DATA";
inline constexpr std::string_view WriteCaption = "F2_MESSAGE_W_DATA";
inline constexpr std::string_view ProcessProgress = "F2_PROCES_PROGRES";
inline constexpr std::string_view StatusHeader = "STATUSHEADER_1";
inline constexpr std::string_view DeviceLost = "F2_DEVICE_LOST";
inline constexpr std::string_view CodeRefused = "F2_CODE_REFUSED";
inline constexpr std::string_view PortNotOpened = "F2_PORT_NOT_OPENED";
inline constexpr std::string_view VerifyData = "F2_VERIFY_DATA";
inline constexpr std::string_view VerifyError = "F2_VERIFY_ERR";
inline constexpr std::string_view WriteVerifiedOk = "F2_WRITE_VERIFY_OK";
inline constexpr std::string_view DeviceGone = "F2_DEVICE_GONE";
inline constexpr std::string_view DeviceFlood = "F2_DEVICE_FLOOD";
inline constexpr std::string_view NoDataStep = "F2_STEP_NO_DATA";
inline constexpr std::string_view EchoMismatchStep = "F2_STEP_ECHO";
inline constexpr std::string_view NotConfirmedStep = "F2_STEP_NOT_CONFIRMED";
inline constexpr std::string_view VerifyNoReadBack = "F2_VERIFY_NO_READ_BACK";
} // namespace LinkKey

class LanguageTexts;

// The key with its built-in text (Windows-1251); an unknown key gets an empty text.
LinkText LinkTextFor(std::string_view key);

struct FailedStep;

// The words that tell which step of an exchange failed, for an account in one
// line: the message of the step, or, where that message is the closing one
// ("Запись - ошибка" twice), words of the step's own.
LinkText FailedStepText(const FailedStep& step);

// The text in the language of `texts` (the built-in text when that has none
// for the key), its arguments in place (Windows-1251).
std::string LinkTextIn(const LinkText& text, const LanguageTexts& texts);

// What else is known of the failed step, in the language of `texts`
// (Windows-1251): the words of its detail key, else its detail as it is.
std::string FailedStepDetail(const FailedStep& step, const LanguageTexts& texts);

// The text with its built-in words.
std::string BuiltInLinkText(const LinkText& text);

// Every key of the transfer texts: the steps, questions and messages of the link.
std::vector<std::string_view> LinkTextKeys();

} // namespace skarvion
