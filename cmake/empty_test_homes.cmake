# Empties the tests' homes and makes each again, empty: what a test left in its home on one run of
# the suite is never what the next run starts with.
#   cmake -DROOT=<folder of the homes> -DHOMES=<home;...> -P empty_test_homes.cmake
file(REMOVE_RECURSE "${ROOT}")
foreach(home IN LISTS HOMES)
    file(MAKE_DIRECTORY "${home}")
endforeach()
