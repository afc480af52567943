// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Never built: the layer checks read only the link line of a program that
// links one library alone.
int main()
{
    return 0;
}
