// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <optional>

// The natural language of a PDF's text, which screen readers and text
// extraction go by, in the document catalogue. QPdfWriter has no setting for
// it, so it is added as an update appended to the finished file: the catalogue
// again with /Lang, a cross-reference section for it and a trailer pointing
// back at the writer's own. Nothing the writer wrote is moved or changed.
namespace PdfLanguage {

// The PDF with the language (a tag such as "ru"), or nothing when the file
// is not laid out as expected (no trailer, no catalogue object).
std::optional<QByteArray> withLanguage(const QByteArray &pdf, const QByteArray &language);

} // namespace PdfLanguage
