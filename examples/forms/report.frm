VERSION 5.00
Object = "{5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0"; "MSFLXGRD.OCX"
Object = "{CDE57A40-8B86-11D0-B3C6-00A0C90AEA82}#1.0#0"; "MSDATGRD.OCX"
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form frmReport 
   Caption         =   "Stock report"
   ClientHeight    =   5400
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   7200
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
   ScaleHeight     =   360
   ScaleMode       =   3  'Pixel
   ScaleWidth      =   480
   StartUpPosition =   3  'Windows Default
   Begin VB.PictureBox picChart 
      Height          =   1260
      Left            =   4800
      ScaleHeight     =   50
      ScaleMode       =   0  'User
      ScaleWidth      =   100
      TabIndex        =   3
      Top             =   600
      Width           =   2280
      Begin VB.Line linTrend 
         BorderColor     =   &H000000FF&
         BorderWidth     =   2
         X1              =   5
         X2              =   95
         Y1              =   45
         Y2              =   12,5
      End
   End
   Begin MSComctlLib.ListView lvwSuppliers 
      Height          =   1260
      Left            =   120
      TabIndex        =   2
      Tag             =   "ex_font"
      Top             =   600
      Width           =   4560
      _ExtentX        =   8043
      _ExtentY        =   2222
      View            =   3
      LabelEdit       =   1
      LabelWrap       =   -1  'True
      HideSelection   =   -1  'True
      _Version        =   393217
      ForeColor       =   -2147483640
      BackColor       =   -2147483643
      BorderStyle     =   1
      Appearance      =   1
      NumItems        =   2
      BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628} 
         Text            =   "Supplier"
         Object.Width           =   2880
      EndProperty
      BeginProperty ColumnHeader(2) {BDD1F052-858B-11D1-B16A-00C0F0283628} 
         SubItemIndex    =   1
         Text            =   "Country"
         Object.Width           =   1440
      EndProperty
   End
   Begin MSDataGridLib.DataGrid dgrOrders 
      Height          =   1440
      Left            =   120
      TabIndex        =   1
      Tag             =   "ex_columns"
      Top             =   3840
      Width           =   6960
      _ExtentX        =   12277
      _ExtentY        =   2540
      _Version        =   393216
      HeadLines       =   1
      RowHeight       =   15
      BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ColumnCount     =   2
      BeginProperty Column00 
         DataField       =   "OrderID"
         Caption         =   "Order"
         BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED} 
            Type            =   0
            Format          =   ""
            HaveTrueFalseNull=   0
            FirstDayOfWeek  =   0
            FirstWeekOfYear =   0
            LCID            =   1033
            SubFormatType   =   0
         EndProperty
      EndProperty
      BeginProperty Column01 
         DataField       =   "Customer"
         Caption         =   "Customer"
         BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED} 
            Type            =   0
            Format          =   ""
            HaveTrueFalseNull=   0
            FirstDayOfWeek  =   0
            FirstWeekOfYear =   0
            LCID            =   1033
            SubFormatType   =   0
         EndProperty
      EndProperty
      SplitCount      =   1
      BeginProperty Split0 
         BeginProperty Column00 
            ColumnWidth     =   1500
         EndProperty
         BeginProperty Column01 
            ColumnWidth     =   3000
         EndProperty
      EndProperty
   End
   Begin MSFlexGridLib.MSFlexGrid grdStock 
      Height          =   1680
      Left            =   120
      TabIndex        =   0
      Top             =   2040
      Width           =   6960
      _ExtentX        =   12277
      _ExtentY        =   2963
      _Version        =   393216
      Rows            =   6
      Cols            =   4
      FixedCols       =   0
      FormatString    =   "Item        |Stock |Price   |Supplier       "
   End
   Begin VB.Line linRule 
      BorderColor     =   &H80000010&
      X1              =   8
      X2              =   472
      Y1              =   32
      Y2              =   32
   End
   Begin VB.Label lblTitle 
      Caption         =   "Stock && orders"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "MS Sans Serif"
         Size            =   12
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   360
      Left            =   120
      TabIndex        =   4
      Tag             =   "ex_left ex_top ex_height"
      Top             =   60
      Width           =   3600
   End
End
Attribute VB_Name = "frmReport"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
