#!/usr/bin/env python3
"""Writes orders.frm: a large order-entry form (four frames of labelled fields, a button row
and a status line, 200+ controls) laid out the way the VB6 designer saves it, CRLF included.

Run from this folder: python3 make_orders.py
"""

FONT_GUID = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}"


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append("   " * self.depth + text)

    def prop(self, name, value):
        # The designer pads names to 16 columns; longer names meet the '=' directly.
        self.line(f"{name:<16}=   {value}")

    def begin(self, cls, name):
        self.line(f"Begin {cls} {name} ")
        self.depth += 1

    def end(self):
        self.depth -= 1
        self.line("End")

    def font(self, size="8.25", bold=False):
        self.line(f"BeginProperty Font {FONT_GUID} ")
        self.depth += 1
        self.prop("Name", '"MS Sans Serif"')
        self.prop("Size", size)
        self.prop("Charset", "0")
        self.prop("Weight", "700" if bold else "400")
        self.prop("Underline", "0   'False")
        self.prop("Italic", "0   'False")
        self.prop("Strikethrough", "0   'False")
        self.depth -= 1
        self.line("EndProperty")


SECTIONS = [
    ("fraCustomer", "Customer", ["Number", "Name", "Street", "City", "Postcode", "Country",
                                 "Phone", "Fax", "E-mail", "Contact", "VAT number", "Discount %",
                                 "Credit limit", "Payment terms", "Region", "Sales rep",
                                 "Account since", "Language", "Currency", "Price list",
                                 "Delivery method", "Carrier", "Notes", "Category", "Rating"]),
    ("fraOrder", "Order", ["Order no.", "Date", "Due", "Reference", "Status", "Warehouse",
                           "Priority", "Project", "Cost centre", "Approved by", "Printed",
                           "Invoice no.", "Packing slip", "Weight", "Volume", "Pallets",
                           "Incoterm", "Insurance", "Freight", "Handling", "Tax code",
                           "Tax rate", "Net", "Tax", "Gross"]),
    ("fraDelivery", "Delivery", ["Recipient", "Street", "City", "Postcode", "Country", "Phone",
                                 "Dock", "Window from", "Window to", "Instructions", "Route",
                                 "Driver", "Vehicle", "Seal no.", "Temperature", "Hazard class",
                                 "Customs", "Tariff code", "Origin", "Export licence",
                                 "Tracking no.", "Signed by", "Delivered", "Damage", "Returns"]),
    ("fraBilling", "Billing", ["Payer", "Street", "City", "Postcode", "Country", "IBAN", "BIC",
                               "Bank", "Mandate", "Due days", "Skonto %", "Skonto days",
                               "Reminder level", "Dunning block", "Collector", "Ledger",
                               "Profit centre", "Segment", "Booked", "Period", "Year",
                               "Document", "Cleared", "Balance", "Remarks"]),
]


def main():
    w = Writer()
    w.lines.append("VERSION 5.00")
    w.begin("VB.Form", "frmOrders")
    w.prop("BorderStyle", "2  'Sizable")
    w.prop("Caption", '"Order entry"')
    w.prop("ClientHeight", "8400")
    w.prop("ClientLeft", "60")
    w.prop("ClientTop", "345")
    w.prop("ClientWidth", "11880")
    w.font()
    w.prop("LinkTopic", '"Form1"')
    w.prop("ScaleHeight", "8400")
    w.prop("ScaleWidth", "11880")
    w.prop("StartUpPosition", "3  'Windows Default")
    count = 0
    frame_width, frame_height = 5820, 3720
    tab_index = 0
    for number, (frame, caption, fields) in enumerate(SECTIONS):
        left = 60 + (number % 2) * (frame_width + 120)
        top = 60 + (number // 2) * (frame_height + 60)
        w.begin("VB.Frame", frame)
        w.prop("Caption", f'"{caption}"')
        w.prop("Height", str(frame_height))
        w.prop("Left", str(left))
        w.prop("TabIndex", str(tab_index))
        tab_index += 1
        w.prop("Top", str(top))
        w.prop("Width", str(frame_width))
        count += 1
        prefix = frame[3:6].lower()
        # Fields in two columns of label and text box, in the designer's order of creation.
        for row, field in enumerate(fields):
            column, line = divmod(row, 13)
            x = 120 + column * 2880
            y = 240 + line * 265
            w.begin("VB.TextBox", f"txt{prefix.capitalize()}")
            w.prop("Height", "255")
            w.prop("Index", str(row))
            w.prop("Left", str(x + 1260))
            w.prop("TabIndex", str(tab_index + 1))
            w.prop("Text", '""')
            w.prop("Top", str(y))
            w.prop("Width", "1500")
            w.end()
            w.begin("VB.Label", f"lbl{prefix.capitalize()}")
            w.prop("Caption", '"' + field.replace('"', '""') + '"')
            w.prop("Height", "255")
            w.prop("Index", str(row))
            w.prop("Left", str(x))
            w.prop("TabIndex", str(tab_index))
            tab_index += 2
            w.prop("Top", str(y))
            w.prop("Width", "1200")
            w.end()
            count += 2
        w.end()
    for number, caption in enumerate(["&New", "&Save", "&Print", "&Delete", "&Find", "&Close"]):
        w.begin("VB.CommandButton", "cmdAction")
        w.prop("Caption", f'"{caption}"')
        w.prop("Height", "375")
        w.prop("Index", str(number))
        w.prop("Left", str(60 + number * 1980))
        w.prop("TabIndex", str(tab_index))
        tab_index += 1
        w.prop("Top", "7940")
        w.prop("Width", "1815")
        w.end()
        count += 1
    w.begin("VB.Label", "lblStatus")
    w.prop("BorderStyle", "1  'Fixed Single")
    w.prop("Caption", '"Ready"')
    w.prop("Height", "255")
    w.prop("Left", "60")
    w.prop("TabIndex", str(tab_index))
    w.prop("Tag", '"ex_height"')
    w.prop("Top", "7620")
    w.prop("Width", "11760")
    w.end()
    count += 1
    w.end()
    w.lines += ['Attribute VB_Name = "frmOrders"', "Attribute VB_GlobalNameSpace = False",
                "Attribute VB_Creatable = False", "Attribute VB_PredeclaredId = True",
                "Attribute VB_Exposed = False", "Option Explicit", "",
                "Private Sub cmdAction_Click(Index As Integer)",
                "    If Index = 5 Then Unload Me", "End Sub"]
    with open("orders.frm", "w", newline="\r\n", encoding="cp1252") as out:
        out.write("\n".join(w.lines) + "\n")
    print(f"orders.frm: {count} controls")


if __name__ == "__main__":
    main()
