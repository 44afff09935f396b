/* Ids and texts of the plug-in's string table. Read by the C++ sources and
   by the Windows resource compiler, so only preprocessor definitions here. */
#pragma once

/* The texts are wide strings for C++. The resource compiler gets them as
   UTF-8 strings, which it converts by the script's code page: it would take
   the bytes of a wide string one by one. */
#ifdef RC_INVOKED
#define MESSAGE_TEXT(text) text
#else
#define MESSAGE_TEXT(text) L##text
#endif

#define IDS_CANNOT_OPEN_FILE 101
#define IDS_DEVICE_PAGE_CAPTION 102
#define IDS_DEVICE_TYPE_LABEL 103
#define IDS_UNKNOWN_FILE_FORMAT 104
#define IDS_CANNOT_READ_FILE 105

#define TEXT_CANNOT_OPEN_FILE MESSAGE_TEXT("Ошибка при открытии файла")
#define TEXT_DEVICE_PAGE_CAPTION MESSAGE_TEXT("Выбор типа прибора")
#define TEXT_DEVICE_TYPE_LABEL MESSAGE_TEXT("Тип прибора")
#define TEXT_UNKNOWN_FILE_FORMAT MESSAGE_TEXT("Неизвестный формат файла")
#define TEXT_CANNOT_READ_FILE MESSAGE_TEXT("Ошибка при чтении файла")
