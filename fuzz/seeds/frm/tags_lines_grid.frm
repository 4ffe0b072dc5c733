VERSION 5.00
Object = "{5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0"; "MSFLXGRD.OCX"
Begin VB.Form Tagged 
   ClientHeight    =   3000
   ClientWidth     =   4000
   ScaleHeight     =   100
   ScaleMode       =   0  'User
   ScaleWidth      =   100
   Tag             =   "ex_font"
   Begin VB.Line Line1 
      X1              =   10
      X2              =   90
      Y1              =   10
      Y2              =   90
      Tag             =   "ex_x1 ex_y2"
   End
   Begin MSFlexGridLib.MSFlexGrid Grid1 
      Height          =   40
      Left            =   5
      Top             =   5
      Width           =   50
      Cols            =   3
      Tag             =   "ex_columns 1,2"
   End
   Begin VB.PictureBox Pic1 
      Height          =   30
      Left            =   60
      ScaleMode       =   3  'Pixel
      Top             =   60
      Width           =   30
      Begin VB.Label Label1 
         Caption         =   "Größe €"
         Height          =   10
         Left            =   1
         Top             =   1
         Width           =   20
         Tag             =   "ex_left ex_width ü"
      End
   End
   Begin MorphelCtl.Morphel Morphel1 
      Left            =   0
      Top             =   0
      FormScaleWidthDT=   100
      FormScaleHeightDT=   100
      MinFormWidth    =   9000
      MaxFormWidth    =   3000
   End
End
