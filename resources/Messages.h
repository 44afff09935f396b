/* Ids and texts of the plug-in's string table. Read by the C++ sources and
   by the Windows resource compiler, so only preprocessor definitions here. */
#pragma once

#define IDS_CANNOT_OPEN_FILE 101
#define IDS_DEVICE_PAGE_CAPTION 102
#define IDS_DEVICE_TYPE_LABEL 103
#define IDS_UNKNOWN_FILE_FORMAT 104

#define TEXT_CANNOT_OPEN_FILE L"Ошибка при открытии файла"
#define TEXT_DEVICE_PAGE_CAPTION L"Выбор типа прибора"
#define TEXT_DEVICE_TYPE_LABEL L"Тип прибора"
#define TEXT_UNKNOWN_FILE_FORMAT L"Неизвестный формат файла"
