// The common services: message texts by id, and failures as HRESULTs.
#include "services/HResultError.h"
#include "services/Texts.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, LoadsTheMessagesByIdAndAnEmptyTextForAnyOtherId)
{
    const struct {
        int id;
        const wchar_t* text;
    } cases[] = {
        {101, L"Ошибка при открытии файла"},
        {102, L"Выбор типа прибора"},
        {103, L"Тип прибора"},
        {104, L"Неизвестный формат файла"},
        {105, L"Ошибка при чтении файла"},
        {100, L""},   // the same block, before the texts
        {106, L""},   // the same block, after them
        {111, L""},   // the block's last entry
        {112, L""},   // the next block
        {0, L""},
        {-1, L""},
        {70000, L""}, // past the largest id
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadText(c.id), c.text) << c.id;
}

TEST(HResultError, MakesPlatformErrorsFailureCodes)
{
    const struct {
        std::uint32_t error;
        std::uint32_t hresult;
    } cases[] = {
        {5, 0x80070005},
        {122, 0x8007007A},
        {0x1234ABCD, 0x8007ABCD}, // only the low 16 bits are kept
        {0, 0},
        {0x80004005, 0x80004005}, // already a failure code
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(HResultFromPlatformError(c.error)), c.hresult) << c.error;
}

TEST(HResultError, CarriesItsCode)
{
    try {
        ThrowHResult(static_cast<HRESULT>(0x8007000E));
        FAIL() << "nothing was thrown";
    } catch (const CHResultError& error) {
        EXPECT_EQ(static_cast<std::uint32_t>(error.Code()), 0x8007000Eu);
        EXPECT_STREQ(error.what(), "HRESULT 0x8007000E");
    }
}

} // namespace
