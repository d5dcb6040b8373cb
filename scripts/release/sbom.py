#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""Writes the SPDX 2.3 bill of materials (JSON) of one release artefact.

sbom.py ARTEFACT PURPOSE BUILD OUTPUT [QT_SOURCE FILE_LIST QT_SOURCE_VERSION]
ARTEFACT is the file shipped, PURPOSE its SPDX package purpose (INSTALL, ARCHIVE), BUILD the
build folder of the program in it. For a program linked against a static Qt, QT_SOURCE is the
extracted qt_attribution.json and licence files of Qt's source, FILE_LIST that source's list of
files and QT_SOURCE_VERSION the Debian source version Qt was built from. A program built without
Qt (the Windows one) holds the runtime its link map names. The document's time is
SOURCE_DATE_EPOCH and its name space is made of the artefact's checksum, so that the same
artefact always gets the same bill.
"""

import datetime
import json
import os
import subprocess
import sys

# The scripts leave nothing in the tree: no compiled copy of the module beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import components  # noqa: E402
import spdx  # noqa: E402


def zelmora(cache, qt_parts):
    root = cache["CMAKE_HOME_DIRECTORY"]
    commit = subprocess.run(["git", "-C", root, "log", "-1", "--format=%H"], capture_output=True,
                            text=True).stdout.strip()
    program = components.Component(
        key="Zelmora", name="Zelmora", version=cache["CMAKE_PROJECT_VERSION"],
        licence="GPL-3.0-or-later", copyright="2026 Zelmora developers",
        supplier="Organization: Zelmora developers",
        source_info=f"built from the Zelmora source at commit {commit}" if commit
        else "built from the Zelmora source", purpose="APPLICATION")
    program.parts = components.carried_files(cache) + qt_parts
    return program


def nsis_stub():
    package = components.debian_package("nsis")
    stub = components.from_debian("NSIS", "NSIS installer stub (with its LZMA decompressor)",
                                  package, "Zlib AND CPL-1.0", "LIBRARY",
                                  copyright="Nullsoft and Contributors; Igor Pavlov")
    stub.homepage = "https://nsis.sourceforge.io/"
    return stub


def package_json(component):
    package = {
        "name": component.name,
        "SPDXID": "SPDXRef-" + component.key,
        "supplier": component.supplier,
        "downloadLocation": component.download,
        "filesAnalyzed": False,
        "licenseConcluded": component.licence,
        "licenseDeclared": component.licence,
        "copyrightText": component.copyright,
        "primaryPackagePurpose": component.purpose,
    }
    if component.version != "NOASSERTION":
        package["versionInfo"] = component.version
    if component.homepage.startswith("http"):
        package["homepage"] = component.homepage
    if component.source_info:
        package["sourceInfo"] = component.source_info
    if component.sha256:
        package["checksums"] = [{"algorithm": "SHA256", "checksumValue": component.sha256}]
    if component.purl:
        package["externalRefs"] = [{"referenceCategory": "PACKAGE-MANAGER",
                                    "referenceType": "purl", "referenceLocator": component.purl}]
    return package


def walk(component, packages, relationships, texts):
    packages.append(package_json(component))
    texts.update(component.licence_texts)
    for part in component.parts:
        holder, held = "SPDXRef-" + component.key, "SPDXRef-" + part.key
        if part.relation_from_part:
            holder, held = held, holder
        relationships.append({"spdxElementId": holder, "relationshipType": part.relation,
                              "relatedSpdxElement": held})
        walk(part, packages, relationships, texts)


def document(artefact, purpose, program, extra):
    name = os.path.basename(artefact)
    digest = components.sha256_of(artefact)
    shipped = components.Component(
        key="Artefact", name=name, version=program.version, licence="NOASSERTION",
        supplier="Organization: Zelmora developers", purpose=purpose, sha256=digest,
        copyright="NOASSERTION", source_info="a release artefact of Zelmora")
    shipped.parts = [program] + extra
    packages, relationships, texts = [], [], {}
    relationships.append({"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                          "relatedSpdxElement": "SPDXRef-Artefact"})
    walk(shipped, packages, relationships, texts)
    created = datetime.datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]),
                                              datetime.timezone.utc)
    bill = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": f"https://zelmora.example.org/spdx/{name}-{digest}",
        "creationInfo": {
            "created": created.strftime("%Y-%m-%dT%H:%M:%SZ"),
            "creators": ["Organization: Zelmora developers", "Tool: zelmora-release-sbom"],
        },
        "packages": packages,
        "relationships": relationships,
    }
    if texts:
        bill["hasExtractedLicensingInfos"] = [
            {"licenseId": ref, "extractedText": text} for ref, text in sorted(texts.items())]
    return bill


def check_licences(bill):
    """Every licence expression is SPDX's, its identifiers SPDX's or texts the document holds."""
    own_refs = {info["licenseId"] for info in bill.get("hasExtractedLicensingInfos", [])}
    for package in bill["packages"]:
        fault = spdx.check(package["licenseDeclared"], own_refs)
        if fault:
            raise SystemExit(f"sbom: {package['name']}: {package['licenseDeclared']}: {fault}")


def main(arguments):
    if len(arguments) not in (4, 7):
        raise SystemExit(__doc__)
    artefact, purpose, build, output = arguments[:4]
    cache = components.cmake_cache(build)
    if len(arguments) == 7:
        qt_source, file_list, source_version = arguments[4:]
        link_map = components.find_link_map(build)
        qt = components.qt_static(cache, qt_source, components.read_file_list(file_list),
                                  source_version, link_map)
        parts = [qt] + components.runtime(cache, link_map)
    elif "Qt6Core_DIR" in cache:
        parts = [components.qt_shared(cache)]
    else:
        parts = components.runtime(cache, components.find_link_map(build))
    program = zelmora(cache, parts)
    extra = [nsis_stub()] if artefact.endswith("-setup.exe") else []
    bill = document(artefact, purpose, program, extra)
    check_licences(bill)
    with open(output, "w", encoding="utf-8") as out:
        json.dump(bill, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
