VERSION 5.00
Begin VB.Form frmOrders 
   BorderStyle     =   2  'Sizable
   Caption         =   "Order entry"
   ClientHeight    =   8400
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   11880
   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
      Name            =   "MS Sans Serif"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   LinkTopic       =   "Form1"
   ScaleHeight     =   8400
   ScaleWidth      =   11880
   StartUpPosition =   3  'Windows Default
   Begin VB.Frame fraCustomer 
      Caption         =   "Customer"
      Height          =   3720
      Left            =   60
      TabIndex        =   0
      Top             =   60
      Width           =   5820
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   0
         Left            =   1380
         TabIndex        =   2
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Number"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   1
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   1
         Left            =   1380
         TabIndex        =   4
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Name"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   3
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   2
         Left            =   1380
         TabIndex        =   6
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Street"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   5
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   3
         Left            =   1380
         TabIndex        =   8
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "City"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   7
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   4
         Left            =   1380
         TabIndex        =   10
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Postcode"
         Height          =   255
         Index           =   4
         Left            =   120
         TabIndex        =   9
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   5
         Left            =   1380
         TabIndex        =   12
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Country"
         Height          =   255
         Index           =   5
         Left            =   120
         TabIndex        =   11
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   6
         Left            =   1380
         TabIndex        =   14
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Phone"
         Height          =   255
         Index           =   6
         Left            =   120
         TabIndex        =   13
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   7
         Left            =   1380
         TabIndex        =   16
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Fax"
         Height          =   255
         Index           =   7
         Left            =   120
         TabIndex        =   15
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   8
         Left            =   1380
         TabIndex        =   18
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "E-mail"
         Height          =   255
         Index           =   8
         Left            =   120
         TabIndex        =   17
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   9
         Left            =   1380
         TabIndex        =   20
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Contact"
         Height          =   255
         Index           =   9
         Left            =   120
         TabIndex        =   19
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   10
         Left            =   1380
         TabIndex        =   22
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "VAT number"
         Height          =   255
         Index           =   10
         Left            =   120
         TabIndex        =   21
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   11
         Left            =   1380
         TabIndex        =   24
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Discount %"
         Height          =   255
         Index           =   11
         Left            =   120
         TabIndex        =   23
         Top             =   3155
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   12
         Left            =   1380
         TabIndex        =   26
         Text            =   ""
         Top             =   3420
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Credit limit"
         Height          =   255
         Index           =   12
         Left            =   120
         TabIndex        =   25
         Top             =   3420
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   13
         Left            =   4260
         TabIndex        =   28
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Payment terms"
         Height          =   255
         Index           =   13
         Left            =   3000
         TabIndex        =   27
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   14
         Left            =   4260
         TabIndex        =   30
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Region"
         Height          =   255
         Index           =   14
         Left            =   3000
         TabIndex        =   29
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   15
         Left            =   4260
         TabIndex        =   32
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Sales rep"
         Height          =   255
         Index           =   15
         Left            =   3000
         TabIndex        =   31
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   16
         Left            =   4260
         TabIndex        =   34
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Account since"
         Height          =   255
         Index           =   16
         Left            =   3000
         TabIndex        =   33
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   17
         Left            =   4260
         TabIndex        =   36
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Language"
         Height          =   255
         Index           =   17
         Left            =   3000
         TabIndex        =   35
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   18
         Left            =   4260
         TabIndex        =   38
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Currency"
         Height          =   255
         Index           =   18
         Left            =   3000
         TabIndex        =   37
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   19
         Left            =   4260
         TabIndex        =   40
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Price list"
         Height          =   255
         Index           =   19
         Left            =   3000
         TabIndex        =   39
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   20
         Left            =   4260
         TabIndex        =   42
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Delivery method"
         Height          =   255
         Index           =   20
         Left            =   3000
         TabIndex        =   41
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   21
         Left            =   4260
         TabIndex        =   44
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Carrier"
         Height          =   255
         Index           =   21
         Left            =   3000
         TabIndex        =   43
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   22
         Left            =   4260
         TabIndex        =   46
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Notes"
         Height          =   255
         Index           =   22
         Left            =   3000
         TabIndex        =   45
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   23
         Left            =   4260
         TabIndex        =   48
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Category"
         Height          =   255
         Index           =   23
         Left            =   3000
         TabIndex        =   47
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtCus 
         Height          =   255
         Index           =   24
         Left            =   4260
         TabIndex        =   50
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblCus 
         Caption         =   "Rating"
         Height          =   255
         Index           =   24
         Left            =   3000
         TabIndex        =   49
         Top             =   3155
         Width           =   1200
      End
   End
   Begin VB.Frame fraOrder 
      Caption         =   "Order"
      Height          =   3720
      Left            =   6000
      TabIndex        =   51
      Top             =   60
      Width           =   5820
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   0
         Left            =   1380
         TabIndex        =   53
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Order no."
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   52
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   1
         Left            =   1380
         TabIndex        =   55
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Date"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   54
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   2
         Left            =   1380
         TabIndex        =   57
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Due"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   56
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   3
         Left            =   1380
         TabIndex        =   59
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Reference"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   58
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   4
         Left            =   1380
         TabIndex        =   61
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Status"
         Height          =   255
         Index           =   4
         Left            =   120
         TabIndex        =   60
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   5
         Left            =   1380
         TabIndex        =   63
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Warehouse"
         Height          =   255
         Index           =   5
         Left            =   120
         TabIndex        =   62
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   6
         Left            =   1380
         TabIndex        =   65
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Priority"
         Height          =   255
         Index           =   6
         Left            =   120
         TabIndex        =   64
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   7
         Left            =   1380
         TabIndex        =   67
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Project"
         Height          =   255
         Index           =   7
         Left            =   120
         TabIndex        =   66
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   8
         Left            =   1380
         TabIndex        =   69
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Cost centre"
         Height          =   255
         Index           =   8
         Left            =   120
         TabIndex        =   68
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   9
         Left            =   1380
         TabIndex        =   71
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Approved by"
         Height          =   255
         Index           =   9
         Left            =   120
         TabIndex        =   70
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   10
         Left            =   1380
         TabIndex        =   73
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Printed"
         Height          =   255
         Index           =   10
         Left            =   120
         TabIndex        =   72
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   11
         Left            =   1380
         TabIndex        =   75
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Invoice no."
         Height          =   255
         Index           =   11
         Left            =   120
         TabIndex        =   74
         Top             =   3155
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   12
         Left            =   1380
         TabIndex        =   77
         Text            =   ""
         Top             =   3420
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Packing slip"
         Height          =   255
         Index           =   12
         Left            =   120
         TabIndex        =   76
         Top             =   3420
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   13
         Left            =   4260
         TabIndex        =   79
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Weight"
         Height          =   255
         Index           =   13
         Left            =   3000
         TabIndex        =   78
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   14
         Left            =   4260
         TabIndex        =   81
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Volume"
         Height          =   255
         Index           =   14
         Left            =   3000
         TabIndex        =   80
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   15
         Left            =   4260
         TabIndex        =   83
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Pallets"
         Height          =   255
         Index           =   15
         Left            =   3000
         TabIndex        =   82
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   16
         Left            =   4260
         TabIndex        =   85
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Incoterm"
         Height          =   255
         Index           =   16
         Left            =   3000
         TabIndex        =   84
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   17
         Left            =   4260
         TabIndex        =   87
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Insurance"
         Height          =   255
         Index           =   17
         Left            =   3000
         TabIndex        =   86
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   18
         Left            =   4260
         TabIndex        =   89
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Freight"
         Height          =   255
         Index           =   18
         Left            =   3000
         TabIndex        =   88
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   19
         Left            =   4260
         TabIndex        =   91
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Handling"
         Height          =   255
         Index           =   19
         Left            =   3000
         TabIndex        =   90
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   20
         Left            =   4260
         TabIndex        =   93
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Tax code"
         Height          =   255
         Index           =   20
         Left            =   3000
         TabIndex        =   92
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   21
         Left            =   4260
         TabIndex        =   95
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Tax rate"
         Height          =   255
         Index           =   21
         Left            =   3000
         TabIndex        =   94
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   22
         Left            =   4260
         TabIndex        =   97
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Net"
         Height          =   255
         Index           =   22
         Left            =   3000
         TabIndex        =   96
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   23
         Left            =   4260
         TabIndex        =   99
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Tax"
         Height          =   255
         Index           =   23
         Left            =   3000
         TabIndex        =   98
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtOrd 
         Height          =   255
         Index           =   24
         Left            =   4260
         TabIndex        =   101
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblOrd 
         Caption         =   "Gross"
         Height          =   255
         Index           =   24
         Left            =   3000
         TabIndex        =   100
         Top             =   3155
         Width           =   1200
      End
   End
   Begin VB.Frame fraDelivery 
      Caption         =   "Delivery"
      Height          =   3720
      Left            =   60
      TabIndex        =   102
      Top             =   3840
      Width           =   5820
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   0
         Left            =   1380
         TabIndex        =   104
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Recipient"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   103
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   1
         Left            =   1380
         TabIndex        =   106
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Street"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   105
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   2
         Left            =   1380
         TabIndex        =   108
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "City"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   107
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   3
         Left            =   1380
         TabIndex        =   110
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Postcode"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   109
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   4
         Left            =   1380
         TabIndex        =   112
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Country"
         Height          =   255
         Index           =   4
         Left            =   120
         TabIndex        =   111
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   5
         Left            =   1380
         TabIndex        =   114
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Phone"
         Height          =   255
         Index           =   5
         Left            =   120
         TabIndex        =   113
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   6
         Left            =   1380
         TabIndex        =   116
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Dock"
         Height          =   255
         Index           =   6
         Left            =   120
         TabIndex        =   115
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   7
         Left            =   1380
         TabIndex        =   118
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Window from"
         Height          =   255
         Index           =   7
         Left            =   120
         TabIndex        =   117
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   8
         Left            =   1380
         TabIndex        =   120
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Window to"
         Height          =   255
         Index           =   8
         Left            =   120
         TabIndex        =   119
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   9
         Left            =   1380
         TabIndex        =   122
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Instructions"
         Height          =   255
         Index           =   9
         Left            =   120
         TabIndex        =   121
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   10
         Left            =   1380
         TabIndex        =   124
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Route"
         Height          =   255
         Index           =   10
         Left            =   120
         TabIndex        =   123
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   11
         Left            =   1380
         TabIndex        =   126
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Driver"
         Height          =   255
         Index           =   11
         Left            =   120
         TabIndex        =   125
         Top             =   3155
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   12
         Left            =   1380
         TabIndex        =   128
         Text            =   ""
         Top             =   3420
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Vehicle"
         Height          =   255
         Index           =   12
         Left            =   120
         TabIndex        =   127
         Top             =   3420
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   13
         Left            =   4260
         TabIndex        =   130
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Seal no."
         Height          =   255
         Index           =   13
         Left            =   3000
         TabIndex        =   129
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   14
         Left            =   4260
         TabIndex        =   132
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Temperature"
         Height          =   255
         Index           =   14
         Left            =   3000
         TabIndex        =   131
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   15
         Left            =   4260
         TabIndex        =   134
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Hazard class"
         Height          =   255
         Index           =   15
         Left            =   3000
         TabIndex        =   133
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   16
         Left            =   4260
         TabIndex        =   136
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Customs"
         Height          =   255
         Index           =   16
         Left            =   3000
         TabIndex        =   135
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   17
         Left            =   4260
         TabIndex        =   138
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Tariff code"
         Height          =   255
         Index           =   17
         Left            =   3000
         TabIndex        =   137
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   18
         Left            =   4260
         TabIndex        =   140
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Origin"
         Height          =   255
         Index           =   18
         Left            =   3000
         TabIndex        =   139
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   19
         Left            =   4260
         TabIndex        =   142
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Export licence"
         Height          =   255
         Index           =   19
         Left            =   3000
         TabIndex        =   141
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   20
         Left            =   4260
         TabIndex        =   144
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Tracking no."
         Height          =   255
         Index           =   20
         Left            =   3000
         TabIndex        =   143
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   21
         Left            =   4260
         TabIndex        =   146
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Signed by"
         Height          =   255
         Index           =   21
         Left            =   3000
         TabIndex        =   145
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   22
         Left            =   4260
         TabIndex        =   148
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Delivered"
         Height          =   255
         Index           =   22
         Left            =   3000
         TabIndex        =   147
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   23
         Left            =   4260
         TabIndex        =   150
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Damage"
         Height          =   255
         Index           =   23
         Left            =   3000
         TabIndex        =   149
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtDel 
         Height          =   255
         Index           =   24
         Left            =   4260
         TabIndex        =   152
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblDel 
         Caption         =   "Returns"
         Height          =   255
         Index           =   24
         Left            =   3000
         TabIndex        =   151
         Top             =   3155
         Width           =   1200
      End
   End
   Begin VB.Frame fraBilling 
      Caption         =   "Billing"
      Height          =   3720
      Left            =   6000
      TabIndex        =   153
      Top             =   3840
      Width           =   5820
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   0
         Left            =   1380
         TabIndex        =   155
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Payer"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   154
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   1
         Left            =   1380
         TabIndex        =   157
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Street"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   156
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   2
         Left            =   1380
         TabIndex        =   159
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "City"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   158
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   3
         Left            =   1380
         TabIndex        =   161
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Postcode"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   160
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   4
         Left            =   1380
         TabIndex        =   163
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Country"
         Height          =   255
         Index           =   4
         Left            =   120
         TabIndex        =   162
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   5
         Left            =   1380
         TabIndex        =   165
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "IBAN"
         Height          =   255
         Index           =   5
         Left            =   120
         TabIndex        =   164
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   6
         Left            =   1380
         TabIndex        =   167
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "BIC"
         Height          =   255
         Index           =   6
         Left            =   120
         TabIndex        =   166
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   7
         Left            =   1380
         TabIndex        =   169
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Bank"
         Height          =   255
         Index           =   7
         Left            =   120
         TabIndex        =   168
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   8
         Left            =   1380
         TabIndex        =   171
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Mandate"
         Height          =   255
         Index           =   8
         Left            =   120
         TabIndex        =   170
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   9
         Left            =   1380
         TabIndex        =   173
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Due days"
         Height          =   255
         Index           =   9
         Left            =   120
         TabIndex        =   172
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   10
         Left            =   1380
         TabIndex        =   175
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Skonto %"
         Height          =   255
         Index           =   10
         Left            =   120
         TabIndex        =   174
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   11
         Left            =   1380
         TabIndex        =   177
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Skonto days"
         Height          =   255
         Index           =   11
         Left            =   120
         TabIndex        =   176
         Top             =   3155
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   12
         Left            =   1380
         TabIndex        =   179
         Text            =   ""
         Top             =   3420
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Reminder level"
         Height          =   255
         Index           =   12
         Left            =   120
         TabIndex        =   178
         Top             =   3420
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   13
         Left            =   4260
         TabIndex        =   181
         Text            =   ""
         Top             =   240
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Dunning block"
         Height          =   255
         Index           =   13
         Left            =   3000
         TabIndex        =   180
         Top             =   240
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   14
         Left            =   4260
         TabIndex        =   183
         Text            =   ""
         Top             =   505
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Collector"
         Height          =   255
         Index           =   14
         Left            =   3000
         TabIndex        =   182
         Top             =   505
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   15
         Left            =   4260
         TabIndex        =   185
         Text            =   ""
         Top             =   770
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Ledger"
         Height          =   255
         Index           =   15
         Left            =   3000
         TabIndex        =   184
         Top             =   770
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   16
         Left            =   4260
         TabIndex        =   187
         Text            =   ""
         Top             =   1035
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Profit centre"
         Height          =   255
         Index           =   16
         Left            =   3000
         TabIndex        =   186
         Top             =   1035
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   17
         Left            =   4260
         TabIndex        =   189
         Text            =   ""
         Top             =   1300
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Segment"
         Height          =   255
         Index           =   17
         Left            =   3000
         TabIndex        =   188
         Top             =   1300
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   18
         Left            =   4260
         TabIndex        =   191
         Text            =   ""
         Top             =   1565
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Booked"
         Height          =   255
         Index           =   18
         Left            =   3000
         TabIndex        =   190
         Top             =   1565
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   19
         Left            =   4260
         TabIndex        =   193
         Text            =   ""
         Top             =   1830
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Period"
         Height          =   255
         Index           =   19
         Left            =   3000
         TabIndex        =   192
         Top             =   1830
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   20
         Left            =   4260
         TabIndex        =   195
         Text            =   ""
         Top             =   2095
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Year"
         Height          =   255
         Index           =   20
         Left            =   3000
         TabIndex        =   194
         Top             =   2095
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   21
         Left            =   4260
         TabIndex        =   197
         Text            =   ""
         Top             =   2360
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Document"
         Height          =   255
         Index           =   21
         Left            =   3000
         TabIndex        =   196
         Top             =   2360
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   22
         Left            =   4260
         TabIndex        =   199
         Text            =   ""
         Top             =   2625
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Cleared"
         Height          =   255
         Index           =   22
         Left            =   3000
         TabIndex        =   198
         Top             =   2625
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   23
         Left            =   4260
         TabIndex        =   201
         Text            =   ""
         Top             =   2890
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Balance"
         Height          =   255
         Index           =   23
         Left            =   3000
         TabIndex        =   200
         Top             =   2890
         Width           =   1200
      End
      Begin VB.TextBox txtBil 
         Height          =   255
         Index           =   24
         Left            =   4260
         TabIndex        =   203
         Text            =   ""
         Top             =   3155
         Width           =   1500
      End
      Begin VB.Label lblBil 
         Caption         =   "Remarks"
         Height          =   255
         Index           =   24
         Left            =   3000
         TabIndex        =   202
         Top             =   3155
         Width           =   1200
      End
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&New"
      Height          =   375
      Index           =   0
      Left            =   60
      TabIndex        =   204
      Top             =   7940
      Width           =   1815
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Save"
      Height          =   375
      Index           =   1
      Left            =   2040
      TabIndex        =   205
      Top             =   7940
      Width           =   1815
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Print"
      Height          =   375
      Index           =   2
      Left            =   4020
      TabIndex        =   206
      Top             =   7940
      Width           =   1815
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Delete"
      Height          =   375
      Index           =   3
      Left            =   6000
      TabIndex        =   207
      Top             =   7940
      Width           =   1815
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Find"
      Height          =   375
      Index           =   4
      Left            =   7980
      TabIndex        =   208
      Top             =   7940
      Width           =   1815
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Close"
      Height          =   375
      Index           =   5
      Left            =   9960
      TabIndex        =   209
      Top             =   7940
      Width           =   1815
   End
   Begin VB.Label lblStatus 
      BorderStyle     =   1  'Fixed Single
      Caption         =   "Ready"
      Height          =   255
      Left            =   60
      TabIndex        =   210
      Tag             =   "ex_height"
      Top             =   7620
      Width           =   11760
   End
End
Attribute VB_Name = "frmOrders"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdAction_Click(Index As Integer)
    If Index = 5 Then Unload Me
End Sub
