// The "report" subcommand of vornbench: the report database, the scheme pictures and the whole
// report written as PDF, timed.
#pragma once

#include <QString>

class ModelSolution;

// Prints report_db (the database built and filled without pictures), report_pictures (every
// controller's picture drawn and encoded) and report_pdf (the whole report through the English
// template to a PDF file, once). The report's files go to a temporary data folder. Returns an
// error text, empty on success.
QString printReportTimings(ModelSolution &model, int repeat);
