#!/usr/bin/env python3
"""Writes a Visual Basic project of N forms for timing `morphel convert PROJECT.vbp`: each form
has a menu, a list, a text box, a row of buttons (one a control array), a check box, a frame
with two option buttons and a label, and event procedures for most of them.

    python3 scripts/make_project.py 100 /tmp/big
    time morphel convert /tmp/big/Big.vbp -o /tmp/big-app
"""
import os
import sys


def control(cls, name, left, top, width, height, extra=""):
    return (f"   Begin {cls} {name} \r\n"
            f"      Height          =   {height}\r\n"
            f"      Left            =   {left}\r\n"
            f"      Top             =   {top}\r\n"
            f"      Width           =   {width}\r\n{extra}"
            f"   End\r\n")


def form(number):
    name = f"frmForm{number:03d}"
    text = ("VERSION 5.00\r\n"
            f"Begin VB.Form {name} \r\n"
            f"   Caption         =   \"Form {number}\"\r\n"
            "   ClientHeight    =   4500\r\n   ClientLeft      =   60\r\n"
            "   ClientTop       =   630\r\n   ClientWidth     =   6000\r\n"
            "   ScaleHeight     =   4500\r\n   ScaleWidth      =   6000\r\n")
    text += control("VB.ListBox", "lstItems", 120, 120, 2775, 2010, "      TabIndex        =   0\r\n")
    text += control("VB.TextBox", "txtName", 3120, 120, 2775, 315,
                    "      TabIndex        =   1\r\n      Text            =   \"Name\"\r\n")
    text += control("VB.CheckBox", "chkActive", 3120, 600, 2775, 255,
                    "      Caption         =   \"Active\"\r\n      TabIndex        =   2\r\n")
    text += ("   Begin VB.Frame fraKind \r\n      Caption         =   \"Kind\"\r\n"
             "      Height          =   1095\r\n      Left            =   3120\r\n"
             "      TabIndex        =   3\r\n      Top             =   960\r\n"
             "      Width           =   2775\r\n")
    for i, caption in enumerate(("Buy", "Sell")):
        text += control("VB.OptionButton", f"opt{caption}", 120, 240 + 360 * i, 2535, 255,
                        f"      Caption         =   \"{caption}\"\r\n"
                        f"      TabIndex        =   {4 + i}\r\n").replace("   ", "      ", 1)
    text += "   End\r\n"
    text += control("VB.Label", "lblStatus", 120, 2280, 5775, 255,
                    "      Caption         =   \"Ready\"\r\n")
    for i in range(4):
        text += control("VB.CommandButton", "cmdAction", 120 + 1200 * i, 3960, 1095, 375,
                        f"      Caption         =   \"Action {i}\"\r\n"
                        f"      Index           =   {i}\r\n      TabIndex        =   {6 + i}\r\n")
    text += control("VB.CommandButton", "cmdOK", 4800, 3960, 1095, 375,
                    "      Caption         =   \"OK\"\r\n      TabIndex        =   10\r\n")
    text += ("   Begin VB.Menu mnuFile \r\n      Caption         =   \"&File\"\r\n"
             "      Begin VB.Menu mnuFileClose \r\n         Caption         =   \"&Close\"\r\n"
             "      End\r\n   End\r\n")
    text += f"End\r\nAttribute VB_Name = \"{name}\"\r\nOption Explicit\r\n\r\n"
    for procedure in ("Form_Load()", "cmdOK_Click()", "cmdAction_Click(Index As Integer)",
                      "lstItems_Click()", "txtName_Change()", "chkActive_Click()",
                      "mnuFileClose_Click()", "txtName_KeyPress(KeyAscii As Integer)"):
        text += (f"Private Sub {procedure}\r\n   lblStatus.Caption = \"{procedure}\"\r\n"
                 "End Sub\r\n\r\n")
    return name, text


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    count, folder = int(sys.argv[1]), sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    lines = ["Type=Exe"]
    for number in range(1, count + 1):
        name, text = form(number)
        with open(os.path.join(folder, name + ".frm"), "w", newline="") as out:
            out.write(text)
        lines.append(f"Form={name}.frm")
    lines += ['Startup="frmForm001"', 'Name="Big"']
    with open(os.path.join(folder, "Big.vbp"), "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
