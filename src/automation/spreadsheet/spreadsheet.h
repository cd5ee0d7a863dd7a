#pragma once

// Every spreadsheet interface at once, for the commands that drive the spreadsheet.
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/borders.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheet_constants.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "automation/spreadsheet/worksheet_function.h"
