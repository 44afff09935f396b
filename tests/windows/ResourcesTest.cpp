// The string table and the version record, read back from the built library
// with the calls a Windows host and Explorer use.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ModuleFree {
    // Lets unique_ptr call FreeLibrary on the loaded library when the fixture ends.
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree>;

class PluginResources : public testing::Test {
protected:
    void SetUp() override
    {
        // Prefixing L"" to the macro's narrow literal makes the whole path a wide literal, as
        // LoadLibraryW needs.
        m_module.reset(LoadLibraryW(L"" PLUGIN_LIBRARY_PATH));
        ASSERT_TRUE(m_module) << "LoadLibraryW failed with error " << GetLastError();
    }

    // The text of a string-table entry; empty when the table holds none.
    std::wstring LoadedString(UINT id) const
    {
        // With no buffer, LoadStringW points into the resource itself.
        const wchar_t* text = nullptr;
        // A buffer size of 0 with the address of a pointer yields the entry's length and a
        // read-only pointer to it; the entry is not null-terminated, so the length bounds the
        // copy, and 0 means no entry.
        const int length = LoadStringW(m_module.get(), id, reinterpret_cast<LPWSTR>(&text), 0);
        return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
    }

    std::vector<BYTE> VersionInfo() const
    {
        wchar_t path[MAX_PATH] = {};
        EXPECT_GT(GetModuleFileNameW(m_module.get(), path, MAX_PATH), 0u);
        // GetFileVersionInfoSizeW returns 0 when there is no record, which leaves the vector
        // empty; Query then treats every key as absent.
        std::vector<BYTE> info(GetFileVersionInfoSizeW(path, nullptr));
        EXPECT_FALSE(info.empty()) << "no version record, error " << GetLastError();
        EXPECT_TRUE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()));
        return info;
    }

    UniqueModule m_module;
};

// A value of the record; null when absent.
template <class T>
const T* Query(const std::vector<BYTE>& info, const std::wstring& key)
{
    void* value = nullptr;
    UINT size = 0;
    // A key found with size 0 also counts as absent.
    if (info.empty() || !VerQueryValueW(info.data(), key.c_str(), &value, &size) || size == 0)
        return nullptr;
    return static_cast<const T*>(value);
}

TEST_F(PluginResources, StringTableHoldsTheMessageTexts)
{
    const struct {
        UINT id;
        const wchar_t* text;
    } entries[] = {
        {101, L"Ошибка при открытии файла"},
        {102, L"Выбор типа прибора"},
        {103, L"Тип прибора"},
        {104, L"Неизвестный формат файла"},
        {105, L"Ошибка при чтении файла"},
        {100, L""},
        {106, L""},
    };
    // Ids 100 and 106 expect empty text, which shows the table holds no entries just outside 101
    // to 105.
    for (const auto& entry : entries)
        EXPECT_EQ(LoadedString(entry.id), entry.text) << "id " << entry.id;
}

TEST_F(PluginResources, VersionRecordDescribesTheModule)
{
    const std::vector<BYTE> info = VersionInfo();

    const auto* fixed = Query<VS_FIXEDFILEINFO>(info, L"\\");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    // The project's version, which ta5-import --version shows too.
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(TA5_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
    // MAKELONG(low, high) puts major in the high half and minor in the low half; the LS word holds
    // patch high and 0 low, so version 1.2.3 gives 0x00010002 and 0x00030000.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, patch));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    struct Translation {
        WORD language;
        WORD codePage;
    };
    const auto* translation = Query<Translation>(info, L"\\VarFileInfo\\Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->language, 0x0419); // Russian
    wchar_t block[32];
    // The string block is named by language and code page as eight hex digits, 0419 followed by
    // the code page's four, and the keys below are appended to it.
    std::swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);

    const auto* description = Query<wchar_t>(info, block + std::wstring(L"FileDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_STREQ(description, L"Модуль импорта данных");
    const auto* version = Query<wchar_t>(info, block + std::wstring(L"FileVersion"));
    ASSERT_NE(version, nullptr);
    // The string form of the version appends a fourth part, 0, to the project's three.
    EXPECT_STREQ(version, L"" TA5_VERSION ".0");
}

} // namespace
