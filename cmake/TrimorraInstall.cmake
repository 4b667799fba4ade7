# Install rules and the Debian package live here once the executable exists.
