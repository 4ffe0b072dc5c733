#!/usr/bin/env bash
# Writes a form file of N controls to standard output, for measuring the tool on large forms:
# frames of 99 labels, text boxes and buttons each, as large business forms have them.
#   bash scripts/large_form.sh 100000 > /tmp/large.frm
set -euo pipefail
count=${1:?usage: large_form.sh CONTROLS}
awk -v n="$count" 'BEGIN {
  ORS = "\r\n"
  print "VERSION 5.00"
  print "Begin VB.Form frmLarge "
  print "   Caption         =   \"Large\""
  print "   ClientHeight    =   9000"
  print "   ClientLeft      =   60"
  print "   ClientTop       =   345"
  print "   ClientWidth     =   12000"
  split("VB.Label VB.TextBox VB.CommandButton", kinds, " ")
  made = 0
  for (frame = 0; made < n; ++frame) {
    print "   Begin VB.Frame fra" frame " "
    print "      Caption         =   \"Part " frame "\""
    print "      Height          =   1800"
    print "      Left            =   " (60 + (frame % 5) * 2400)
    print "      Top             =   " (60 + (int(frame / 5) % 10) * 900)
    print "      Width           =   2340"
    ++made
    for (row = 0; row < 99 && made < n; ++row) {
      print "      Begin " kinds[row % 3 + 1] " ctl" frame "_" row " "
      print "         Caption         =   \"Field " row "\""
      print "         Height          =   255"
      print "         Left            =   " (60 + (row % 3) * 760)
      print "         Tag             =   \"" (row % 7 == 0 ? "ex_font" : "") "\""
      print "         Top             =   " (240 + int(row / 3) * 45)
      print "         Width           =   700"
      print "      End"
      ++made
    }
    print "   End"
  }
  print "End"
  print "Attribute VB_Name = \"frmLarge\""
}'
