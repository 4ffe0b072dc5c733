#!/usr/bin/env python3
"""Writes form files in the code pages of the designer's non-Western systems, with the mixes of
fonts real forms have (a form font naming the charset, controls with a Western font, a font
without a charset, controls without a font), and counts how many captions a morphel binary reads
back as written: "captions in the right code page: N of M".

  scripts/code_page_corpus.py OUT_DIR [MORPHEL]    (MORPHEL: build/dev/tools/morphel/morphel)
"""
import os
import random
import re
import subprocess
import sys

# Language: code page, charset, captions, the designer's words for a BorderStyle and for False.
LANGUAGES = {
    "big5": ("cp950", 136, ["查詢(&O)", "確定", "取消", "客戶名稱", "地址", "電話號碼", "儲存(&S)",
                            "列印報表", "關閉視窗", "新增資料"], "單線固定", "否"),
    "gbk": ("gbk", 134, ["查询(&O)", "确定", "取消", "客户名称", "地址", "电话号码", "保存(&S)",
                         "打印报表", "关闭窗口", "新增数据"], "单线固定", "假"),
    "sjis": ("cp932", 128, ["検索(&O)", "ファイル(&F)", "キャンセル", "顧客名", "住所", "電話番号",
                            "保存(&S)", "印刷", "閉じる", "ﾃﾞｰﾀ追加"], "実線", "偽"),
    "korean": ("cp949", 129, ["조회(&O)", "확인", "취소", "고객 이름", "주소", "전화 번호", "저장(&S)",
                              "보고서 인쇄", "닫기", "자료 추가"], "단일 고정", "거짓"),
    "cyrillic": ("cp1251", 204, ["Поиск", "Отмена", "Имя клиента", "Адрес", "Телефон",
                                 "Сохранить", "Печать отчёта", "Закрыть", "Добавить", "Карточка"],
                 None, None),
    "greek": ("cp1253", 161, ["Αναζήτηση", "Άκυρο", "Όνομα πελάτη", "Διεύθυνση", "Τηλέφωνο",
                              "Αποθήκευση", "Εκτύπωση", "Κλείσιμο", "Προσθήκη", "Στοιχεία"],
              None, None),
    "central": ("cp1250", 238, ["Wyszukaj", "Zapisz zmiany", "Nazwa klienta", "Adres ulicy",
                                "Łódź", "Zażółć gęślą jaźń", "Příjmení", "Účet", "Zavřít okno",
                                "Dodaj pozycję"], None, "Fałsz"),
}

FONT = ('{indent}BeginProperty Font {{0BE35203-8F91-11CE-9DE3-00AA004BB851}}\r\n'
        '{indent}   Name            =   "{name}"\r\n'
        '{indent}   Size            =   9\r\n'
        '{charset}'
        '{indent}EndProperty\r\n')


def font(indent, name, charset):
    line = f'{indent}   Charset         =   {charset}\r\n' if charset is not None else ""
    return FONT.format(indent=indent, name=name, charset=line)


def form(language, number, rng, hinted=True):
    code_page, charset, captions, border, false = LANGUAGES[language]
    western_form = number % 4 == 3  # the form's font Western, some controls naming the charset
    if not hinted:
        charset = 0  # every font Western: only the designer's comments and the bytes tell
    lines = ["VERSION 5.00", f"Begin VB.Form frm{language.title()}{number}"]
    expected = []
    title = rng.choice(captions)
    lines.append(f'   Caption         =   "{title}"')
    expected.append(title)
    lines += ["   ClientHeight    =   3600", "   ClientWidth     =   4800"]
    text = "\r\n".join(lines) + "\r\n"
    text += font("   ", "MS Sans Serif" if western_form else "Local Font",
                 0 if western_form else charset)
    for i in range(8):
        caption = rng.choice(captions)
        expected.append(caption)
        kind = rng.choice(["VB.Label", "VB.CommandButton", "VB.CheckBox", "VB.Frame"])
        body = f'   Begin {kind} ctl{i}\r\n      Caption         =   "{caption}"\r\n'
        body += f"      Height = 375\r\n      Left = 120\r\n      Top = {120 + i * 420}\r\n"
        body += "      Width = 2400\r\n"
        if border and (number % 2 == 0 or not hinted) and kind == "VB.Label":
            body += f"      BorderStyle     =   1  '{border}\r\n"
        if false and number % 3 == 0:
            body += f"      Enabled         =   -1 'True\r\n      TabStop = 0   '{false}\r\n"
        mix = (i + number) % 4
        if mix == 0:
            body += font("      ", "MS Sans Serif", 0)  # a Western font
        elif mix == 1:
            body += font("      ", "Tahoma", None)  # a font without a charset
        elif mix == 2 or western_form:
            body += font("      ", "Local Font", charset)
        # mix 3: no font of its own
        text += body + "   End\r\n"
    text += "End\r\n"
    return text.encode(code_page), expected


CAPTION = re.compile(r'^\s*Caption = "(.*)"  \[string\]$')


def captions_read(morphel, path):
    run = subprocess.run([morphel, "inspect", path], capture_output=True, text=True)
    if run.returncode != 0:
        return []
    return [m.group(1) for m in map(CAPTION.match, run.stdout.splitlines()) if m]


def main():
    out = sys.argv[1]
    morphel = sys.argv[2] if len(sys.argv) > 2 else "build/dev/tools/morphel/morphel"
    os.makedirs(out, exist_ok=True)
    rng = random.Random(23)
    for hinted in (True, False):
        right = total = 0
        by_language = {}
        for language in LANGUAGES:
            if not hinted and LANGUAGES[language][3] is None:
                continue  # no localized designer of that language writes its own comments
            for number in range(12):
                data, expected = form(language, number, rng, hinted)
                name = f"{language}_{number:02}.frm" if hinted else f"western_fonts_{language}_{number:02}.frm"
                path = os.path.join(out, name)
                with open(path, "wb") as f:
                    f.write(data)
                got = captions_read(morphel, path)
                good = sum(1 for e, g in zip(expected, got) if e == g)
                right += good
                total += len(expected)
                r, t = by_language.get(language, (0, 0))
                by_language[language] = (r + good, t + len(expected))
        print("Forms whose fonts name one non-Western charset:" if hinted else
              "Forms whose fonts are all Western, with the designer's localized comments:")
        for language, (r, t) in by_language.items():
            print(f"  {language:9} {r:4} of {t}")
        print(f"captions in the right code page: {right} of {total}")


if __name__ == "__main__":
    main()
