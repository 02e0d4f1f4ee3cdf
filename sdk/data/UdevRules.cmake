# Included by sdk/CMakeLists.txt (and by the stand-in project of the
# run-app test): the default rule (the keyboards' report interface, the
# bootloaders) and the optional one (their input nodes and /dev/uinput, on
# request only), generated into LUMTAR_BIN_DIR from the device table
# LUMTAR_DEVICE_TABLE and the firmware table LUMTAR_FIRMWARE_TABLE by
# GenerateUdevRules.cmake; target lumtar_udev_rules.
set(udev_rules ${LUMTAR_BIN_DIR}/70-lumtar.rules)
set(udev_input_rules ${LUMTAR_BIN_DIR}/70-lumtar-input.rules)
add_custom_command(
  OUTPUT ${udev_rules} ${udev_input_rules}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMTAR_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${LUMTAR_DEVICE_TABLE} -DFIRMWARE=${LUMTAR_FIRMWARE_TABLE} -DOUTPUT=${udev_rules}
          -DINPUT_OUTPUT=${udev_input_rules} -P ${CMAKE_CURRENT_LIST_DIR}/GenerateUdevRules.cmake
  DEPENDS ${LUMTAR_DEVICE_TABLE} ${LUMTAR_FIRMWARE_TABLE} ${CMAKE_CURRENT_LIST_DIR}/GenerateUdevRules.cmake
  COMMENT "Generating 70-lumtar.rules and 70-lumtar-input.rules"
  VERBATIM)
add_custom_target(lumtar_udev_rules ALL DEPENDS ${udev_rules} ${udev_input_rules})
