cmake_policy(VERSION 3.25)
# Writes two udev rule files from the device table INPUT and, when given, the
# firmware table FIRMWARE:
#
# OUTPUT (70-lumtar.rules, what tools/run-app.sh installs): the user at the
# seat may open the HID node of each keyboard's report interface (the USB
# interface "reportInterface" of the table, the one of the 64-byte reports)
# and the HID node of each bootloader's interface 00, nothing else; but it
# opens them to every program of the user, not to this one alone. A HID
# node hands every input report to every program that holds it open, and
# the report interface carries the keyboard's own key reports (input
# reports 0x04 and 0x05, and the keys' live travel values while they are
# asked for): any program of the user can read keys typed on our keyboards
# while they send those reports, send a keyboard into its update mode and
# write its firmware through the bootloader, and (by the protocol, not tried
# on a keyboard) change what our keys type, since remaps and macros are
# downloaded to the keyboard and played by it. Nothing short of a privileged
# helper could narrow that. The interface the keyboard types through is left
# alone: its HID node would hand every key typed to any program of the user,
# whatever the keyboard sends on its report interface.
#
# INPUT_OUTPUT (70-lumtar-input.rules, installed only on request with
# `tools/run-app.sh --input-access`): adds the keyboards' input event nodes
# (the reactive light effects read our keyboards' presses there whatever
# program has the focus) and /dev/uinput (text keys type through a virtual
# keyboard on any desktop). With it, every program of the user can read
# every key typed on our keyboards and type into any window, the kernel's
# SysRq keys included: a choice the user makes, not the default.
#
# The keyboards are told by the HID device above the node
# ("<bus>:<VENDOR>:<PRODUCT>.<n>", upper-case hex). Its USB interface number
# sits on another parent (the usb_interface) and udev matches all parent keys
# of one rule on one parent, so the usb_id builtin first copies it to the
# node's ID_USB_INTERFACE_NUM. A HID device without a USB interface (uhid,
# Bluetooth, I2C) has no interface number and is not opened to the user: the
# keyboards of the table all come over USB, directly or through their
# receiver, and the receiver's ids get the same report interface as the
# model's cable. A model without a reportInterface gets the HID nodes of all
# its USB interfaces. The bootloaders' ids are their chips' makers' and may
# well be those of other products too: their HID nodes are matched the same
# way, over USB and on interface 00 only (a bootloader has a single
# interface; the firmware table names no product string to tell it by).

# The two hex digits of a USB interface number as sysfs writes them.
function(interface_text number out)
  math(EXPR high "${number} / 16")
  math(EXPR low "${number} % 16")
  set(digits 0 1 2 3 4 5 6 7 8 9 a b c d e f)
  list(GET digits ${high} h)
  list(GET digits ${low} l)
  set(${out} "${h}${l}" PARENT_SCOPE)
endfunction()

# Appends one group of rules per vendor/product pair of the list member
# listName of every model of a table, each pair once; suffix follows the
# model's name in the comment. kind: "report" (the report interface's HID
# node), "bootloader" (the HID node of USB interface 00) or "input" (the
# input event nodes).
function(append_rules json listName suffix kind)
  string(JSON nmodels LENGTH "${json}" models)
  math(EXPR lastModel "${nmodels} - 1")
  foreach(m RANGE ${lastModel})
    string(JSON name GET "${json}" models ${m} model)
    string(JSON nids ERROR_VARIABLE missing LENGTH "${json}" models ${m} ${listName})
    if(missing OR nids EQUAL 0)
      continue()
    endif()
    set(interface "?*")
    if(kind STREQUAL "report")
      string(JSON number ERROR_VARIABLE noInterface GET "${json}" models ${m} reportInterface)
      if(NOT noInterface AND number GREATER_EQUAL 0)
        interface_text(${number} interface)
      endif()
    elseif(kind STREQUAL "bootloader")
      set(interface "00")
    endif()
    math(EXPR lastId "${nids} - 1")
    foreach(i RANGE ${lastId})
      string(JSON vid GET "${json}" models ${m} ${listName} ${i} vendorId)
      string(JSON pid GET "${json}" models ${m} ${listName} ${i} productId)
      string(TOUPPER "${vid}" vid)
      string(TOUPPER "${pid}" pid)
      if("${vid}:${pid}" IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${vid}:${pid}")
      set(hid "SUBSYSTEMS==\"hid\", KERNELS==\"*:${vid}:${pid}.*\"")
      string(APPEND rules "# ${name}${suffix}\n")
      if(kind STREQUAL "input")
        string(APPEND rules "SUBSYSTEM==\"input\", KERNEL==\"event*\", ${hid}, TAG+=\"uaccess\"\n")
      else()
        string(APPEND rules "SUBSYSTEM==\"hidraw\", ${hid}, IMPORT{builtin}=\"usb_id\"\n")
        string(APPEND rules "SUBSYSTEM==\"hidraw\", ${hid}, ENV{ID_USB_INTERFACE_NUM}==\"${interface}\", TAG+=\"uaccess\"\n")
      endif()
    endforeach()
  endforeach()
  set(rules "${rules}" PARENT_SCOPE)
  set(seen "${seen}" PARENT_SCOPE)
endfunction()

# Stops the build when INPUT or OUTPUT is not given, or a rule file was not
# written.
foreach(argument INPUT OUTPUT)
  if(NOT ${argument})
    message(FATAL_ERROR "GenerateUdevRules.cmake: -D${argument}=<path> is missing")
  endif()
endforeach()

file(READ "${INPUT}" json)

set(rules "# Generated from the device table. Lets the user at the seat open the HID\n# node of our keyboards' report interface (not the one they type through)\n# and of their bootloaders' interface 00, over USB only. Every program of\n# that user can then read the key reports our keyboards send there, send a\n# keyboard into its update mode and write its firmware. By the keyboards'\n# protocol (not tried on a keyboard), any program of that user can also\n# change what our keys type: remaps and macros are downloaded to the\n# keyboard and played by it. Install into /etc/udev/rules.d/.\n")
set(seen "")
append_rules("${json}" ids "" report)
# Flashing opens the keyboards' bootloaders too.
if(FIRMWARE)
  file(READ "${FIRMWARE}" fwjson)
  append_rules("${fwjson}" bootloaders " bootloader" bootloader)
endif()
file(WRITE "${OUTPUT}" "${rules}")

if(INPUT_OUTPUT)
  set(rules "# Generated from the device table; installed only on request\n# (tools/run-app.sh --input-access). Lets the user at the seat read our\n# keyboards' input nodes and open /dev/uinput: every program of that user\n# can then read the keys typed on our keyboards and type into any window,\n# the kernel's SysRq keys included. Install into /etc/udev/rules.d/.\n")
  set(seen "")
  append_rules("${json}" ids "" input)
  # Text keys type through a virtual keyboard. static_node: the node exists
  # before the module is loaded, made at boot from the module's alias.
  string(APPEND rules "# Virtual keyboard of the text keys\nSUBSYSTEM==\"misc\", KERNEL==\"uinput\", OPTIONS+=\"static_node=uinput\", TAG+=\"uaccess\"\n")
  file(WRITE "${INPUT_OUTPUT}" "${rules}")
endif()

foreach(written OUTPUT INPUT_OUTPUT)
  if(${written} AND NOT EXISTS "${${written}}")
    message(FATAL_ERROR "GenerateUdevRules.cmake: ${${written}} was not written")
  endif()
endforeach()
