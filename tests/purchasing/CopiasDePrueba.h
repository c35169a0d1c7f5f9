#pragma once

#include <QString>

// A voucher copy row (TABLAS "SI141…"): name, print flag, the three settings (lines between head
// and items, item lines, trailing lines), copies, the format and the logical printer, at the
// positions read for every letter but "B". The print format is "1" unless `formato` says.
inline QString CopiaDePrueba(const QString &nombre, const QString &imprime, int cabecera, int items,
                             int pie, int copias, const QString &impresora,
                             const QString &formato = QStringLiteral("1"))
{
    const auto dos = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] :
         {std::pair{1, nombre}, std::pair{16, imprime}, std::pair{17, dos(cabecera)},
          std::pair{19, dos(items)}, std::pair{21, dos(pie)},
          std::pair{23, QString::number(copias)}, std::pair{24, formato.left(1)},
          std::pair{25, impresora.left(1)}, std::pair{26, QStringLiteral("S")},
          std::pair{72, impresora.mid(1)}})
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}
