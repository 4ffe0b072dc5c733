VERSION 5.00
Object = "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form frmSettings 
   BorderStyle     =   2  'Sizable
   Caption         =   "Settings"
   ClientHeight    =   4680
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6240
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
   ScaleHeight     =   4680
   ScaleWidth      =   6240
   StartUpPosition =   2  'CenterScreen
   Begin VB.CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   4800
      TabIndex        =   2
      Top             =   4200
      Width           =   1320
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3360
      TabIndex        =   1
      Top             =   4200
      Width           =   1320
   End
   Begin TabDlg.SSTab tabSettings 
      Height          =   3960
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   6000
      _ExtentX        =   10583
      _ExtentY        =   6985
      _Version        =   393216
      Tabs            =   3
      TabsPerRow      =   3
      TabHeight       =   480
      TabCaption(0)   =   "General"
      TabPicture(0)   =   "settings.frx":0000
      Tab(0).ControlEnabled=   -1  'True
      Tab(0).Control(0)=   "lblName"
      Tab(0).Control(0).Enabled=   0   'False
      Tab(0).Control(1)=   "txtName"
      Tab(0).ControlCount=   2
      TabCaption(1)   =   "Display"
      TabPicture(1)   =   "settings.frx":001C
      Tab(1).ControlEnabled=   0   'False
      Tab(1).Control(0)=   "fraColours"
      Tab(1).ControlCount=   1
      TabCaption(2)   =   "Files && folders"
      TabPicture(2)   =   "settings.frx":0038
      Tab(2).ControlEnabled=   0   'False
      Tab(2).Control(0)=   "lstFolders"
      Tab(2).Control(1)=   "chkRecurse"
      Tab(2).ControlCount=   2
      Begin VB.CheckBox chkRecurse 
         Caption         =   "Include sub-folders"
         Height          =   255
         Left            =   -74760
         TabIndex        =   7
         Top             =   3480
         Width           =   2400
      End
      Begin VB.ListBox lstFolders 
         Height          =   2595
         Left            =   -74760
         TabIndex        =   6
         Top             =   720
         Width           =   5520
      End
      Begin VB.Frame fraColours 
         Caption         =   "Colours"
         Height          =   2880
         Left            =   -74760
         TabIndex        =   5
         Top             =   720
         Width           =   5520
         Begin VB.OptionButton optScheme 
            Caption         =   "High contrast"
            Height          =   255
            Index           =   1
            Left            =   240
            TabIndex        =   9
            Top             =   720
            Width           =   2400
         End
         Begin VB.OptionButton optScheme 
            Caption         =   "Standard"
            Height          =   255
            Index           =   0
            Left            =   240
            TabIndex        =   8
            Top             =   360
            Value           =   -1  'True
            Width           =   2400
         End
      End
      Begin VB.TextBox txtName 
         Height          =   285
         Left            =   1560
         TabIndex        =   4
         Text            =   "Workstation 1"
         Top             =   720
         Width           =   4200
      End
      Begin VB.Label lblName 
         Caption         =   "&Name:"
         Height          =   255
         Left            =   240
         TabIndex        =   3
         Top             =   720
         Width           =   1200
      End
   End
End
Attribute VB_Name = "frmSettings"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdOK_Click()
    Unload Me
End Sub
