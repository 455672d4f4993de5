# Sourced by the checks that install from a build ($build): `cmake --install` and cpack both
# rewrite the build's install_manifest.txt, which the uninstall target of a real install reads.
# keep_manifest sets it aside; restore_manifest, for the EXIT trap, puts it back.
manifest="$build/install_manifest.txt"
kept=$(mktemp -u "$manifest.kept-XXXXXX")
keep_manifest() {
    if [ -f "$manifest" ]; then cp -p "$manifest" "$kept"; fi
}
restore_manifest() {
    if [ -f "$kept" ]; then mv "$kept" "$manifest"; else rm -f "$manifest"; fi
}
