VERSION 5.00
Object = "{6B0F3A52-5E7D-4C1B-9A8E-2D4F7C1E0B93}#1.0#0"; "Morphel.ocx"
Begin VB.Form frmCustomer 
   BorderStyle     =   2  'Sizable
   Caption         =   "Customer"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4800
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
   ScaleHeight     =   3600
   ScaleWidth      =   4800
   StartUpPosition =   3  'Windows Default
   Begin MorphelCtl.Morphel Morphel1 
      Left            =   4200
      Top             =   3000
      _ExtentX        =   847
      _ExtentY        =   847
      ScreenHeightDT  =   768
      ScreenWidthDT   =   1024
      MaxFormHeight   =   8000
      MaxFormWidth    =   10000
      AllowFormMaximized=   0   'False
      MinFormHeight   =   3000
      MinFormWidth    =   4000
      FormHeightDT    =   4005
      FormWidthDT     =   4920
      FormScaleHeightDT=   3600
      FormScaleWidthDT=   4800
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   360
      Left            =   3360
      TabIndex        =   6
      Top             =   3120
      Width           =   1200
   End
   Begin VB.TextBox txtNotes 
      Height          =   1200
      Left            =   1440
      MultiLine       =   -1  'True
      TabIndex        =   5
      Top             =   1680
      Width           =   3120
   End
   Begin VB.TextBox txtCity 
      Height          =   288
      Left            =   1440
      TabIndex        =   3
      Top             =   1200
      Width           =   3120
   End
   Begin VB.TextBox txtName 
      Height          =   288
      Left            =   1440
      TabIndex        =   1
      Top             =   720
      Width           =   3120
   End
   Begin VB.Label lblNotes 
      Caption         =   "Notes:"
      Height          =   240
      Left            =   240
      TabIndex        =   4
      Top             =   1680
      Width           =   1080
   End
   Begin VB.Label lblCity 
      Caption         =   "City:"
      Height          =   240
      Left            =   240
      TabIndex        =   2
      Top             =   1200
      Width           =   1080
   End
   Begin VB.Label lblName 
      Caption         =   "Name:"
      Height          =   240
      Left            =   240
      TabIndex        =   0
      Top             =   720
      Width           =   1080
   End
   Begin VB.Label lblHeading 
      AutoSize        =   -1  'True
      Caption         =   "Customer details"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "MS Sans Serif"
         Size            =   9,75
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   240
      Left            =   240
      TabIndex        =   7
      Top             =   240
      Width           =   1500
   End
End
Attribute VB_Name = "frmCustomer"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
