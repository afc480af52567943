# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# settings_ini [--count N] "dd.mm.yyyy name"...
# Prints a settings file as the program writes it for these persons: the
# check box on, the first line chosen, the standard algorithm. --count sets a
# count other than the number of persons (entries past it are dead ones).
settings_ini()
{
    local count=-1 i=0 person
    if [[ "${1:-}" == --count ]]; then
        count=$2
        shift 2
    fi
    ((count >= 0)) || count=$#
    printf '[Kol_Vo]\ncount=%d\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n[Fio]\n' "$count"
    for person in "$@"; do
        i=$((i + 1))
        printf 'Birth%d=%s\nFIO%d=%s\nBirth_year%d=%s\n' \
            "$i" "${person:0:10}" "$i" "${person:11}" "$i" "${person:6:4}"
    done
}
