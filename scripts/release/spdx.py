# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""SPDX licence expressions, through Debian's python3-license-expression and the SPDX list it
carries: the licences others' attributions give, written as SPDX expressions, and the check of a
bill of materials' expressions against that list."""

import re

from license_expression import LicenseSymbol, get_spdx_licensing

LICENSING = get_spdx_licensing()


def licence_ref(name):
    """The LicenseRef- identifier that stands for a licence SPDX does not list."""
    return "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]+", "-", name).strip("-")


def expression(given):
    """given (such as "FTL or GPL-2.0" or "Public Domain") as an SPDX expression in SPDX's current
    identifiers ("FTL OR GPL-2.0-only"), each name SPDX lacks as a LicenseRef-; with it the names
    the LicenseRefs stand for."""
    if given == "NOASSERTION":
        return given, {}
    unknown = LICENSING.validate(given).invalid_symbols
    refs = {licence_ref(name): name for name in unknown}
    substitutes = {LicenseSymbol(name): LicenseSymbol(licence_ref(name)) for name in unknown}
    return LICENSING.parse(given).subs(substitutes).render("{symbol.key}"), refs


def check(given, own_refs):
    """Why given is no valid SPDX expression, or None: every identifier SPDX's or one of own_refs
    (the LicenseRefs a document defines), an exception only after WITH."""
    if given == "NOASSERTION":
        return None
    info = LICENSING.validate(given, strict=True)
    errors = [error for error in info.errors if not error.startswith("Unknown license key")]
    unknown = [name for name in info.invalid_symbols if name not in own_refs]
    if unknown and not errors:
        errors.append("not an SPDX identifier: " + ", ".join(unknown))
    return "; ".join(errors) or None
