// The "report" subcommand of vornbench: the report database, the scheme pictures and the whole
// report written as PDF, timed.
#pragma once

#include <QString>

class ModelSolution;

// Prints report_db (the database built and filled without pictures), report_pictures (every
// controller's picture drawn and encoded), report_pdf (the whole report through the English
// template to a PDF file, once), within it report_layout (the pages laid out) and
// report_pdf_write (the pages written), report_preview_first_page (database, pictures, layout
// and the first page painted, as the preview shows it), report_first_progress_ms (when the
// progress dialog would first show), report_floor_ms (every scheme drawn once, on white, and the
// parts of it that the report's pages show painted straight into a PDF writer: no database, no
// PNG), report_vs_floor_ratio (report_pdf to it), the preview's first page to it, the counts,
// report_smallest_picture_share (the smallest share of its natural size that any part of a
// scheme is printed at), report_peak_memory_mib and report_pdf_ms_per_page. The report's files go to a temporary data
// folder. Returns an error text, empty on success.
QString printReportTimings(ModelSolution &model, int repeat);
