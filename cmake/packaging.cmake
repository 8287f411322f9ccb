# Installation and packages.
install(TARGETS zpti RUNTIME DESTINATION bin)
