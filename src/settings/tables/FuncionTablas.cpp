#include "FuncionTablas.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace FuncionTablas {

namespace {

// The characters of a field; positions beyond the row read as blanks.
QString campo(const QString &funcion, int posicion, int ancho)
{
    return funcion.mid(posicion - 1, ancho).leftJustified(ancho, QLatin1Char(' '));
}

void pongo(QString &funcion, int posicion, const QString &texto)
{
    funcion = Completo(funcion);
    funcion.replace(posicion - 1, texto.size(), texto);
}

QString formato(OrdenFecha orden)
{
    return orden == OrdenFecha::DiaPrimero ? QStringLiteral("ddMMyyyy")
                                           : QStringLiteral("yyyyMMdd");
}

} // namespace

QString Completo(const QString &funcion)
{
    return funcion.leftJustified(kLargo, QLatin1Char(' '), true);
}

QString TextoStr(double valor)
{
    const long long diezmilesimos = std::llround(valor * 10000.0);
    const unsigned long long absoluto = std::llabs(diezmilesimos);
    const unsigned long long entero = absoluto / 10000;
    QString decimales = QStringLiteral("%1").arg(absoluto % 10000, 4, 10, QLatin1Char('0'));
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    QString texto = diezmilesimos < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (entero > 0 || decimales.isEmpty())
        texto += QString::number(entero);
    if (!decimales.isEmpty())
        texto += QLatin1Char('.') + decimales;
    return texto;
}

QString Leo(const QString &funcion, int posicion, int ancho)
{
    return campo(funcion, posicion, ancho);
}

void EscriboTexto(QString &funcion, int posicion, int ancho, const QString &texto)
{
    pongo(funcion, posicion, texto.leftJustified(ancho, QLatin1Char(' '), true));
}

bool EscriboTextoDerecha(QString &funcion, int posicion, int ancho, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.size() > ancho)
        return false;
    pongo(funcion, posicion, t.rightJustified(ancho, QLatin1Char(' ')));
    return true;
}

bool EscriboNumero(QString &funcion, int posicion, int ancho, double valor)
{
    QString t = TextoStr(valor);
    if (t.size() > ancho && t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    if (t.size() > ancho)
        return false;
    pongo(funcion, posicion, t.rightJustified(ancho, QLatin1Char(' ')));
    return true;
}

bool EscriboNumeroIzquierda(QString &funcion, int posicion, int ancho, double valor)
{
    const QString t = TextoStr(valor).remove(QLatin1Char(' '));
    if (t.size() > ancho)
        return false;
    EscriboTexto(funcion, posicion, ancho, t);
    return true;
}

bool EscriboCifras(QString &funcion, int posicion, int ancho, int valor, const QString &campo,
                   QString &error)
{
    const QString t = QString::number(valor).rightJustified(ancho, QLatin1Char('0'));
    if (valor < 0 || t.size() > ancho) {
        error = QStringLiteral("El valor %1 de \"%2\" no cabe en los %3 dígitos de su campo.")
                    .arg(valor)
                    .arg(campo)
                    .arg(ancho);
        return false;
    }
    pongo(funcion, posicion, t);
    return true;
}

double LeoNumero(const QString &funcion, int posicion, int ancho)
{
    const QString t = campo(funcion, posicion, ancho).remove(QLatin1Char(' '));
    qsizetype fin = 0;
    if (fin < t.size() && (t[fin] == QLatin1Char('-') || t[fin] == QLatin1Char('+')))
        ++fin;
    bool punto = false;
    while (fin < t.size() && (t[fin].isDigit() || (t[fin] == QLatin1Char('.') && !punto))) {
        punto = punto || t[fin] == QLatin1Char('.');
        ++fin;
    }
    bool ok = false;
    const double valor = t.left(fin).toDouble(&ok);
    return ok ? valor : 0;
}

void EscriboCasilla(QString &funcion, int posicion, bool marcada, Casilla clase)
{
    const bool si = clase == Casilla::Invertida ? !marcada : marcada;
    pongo(funcion, posicion, si ? QStringLiteral("S") : QStringLiteral("N"));
}

bool LeoCasilla(const QString &funcion, int posicion, Casilla clase)
{
    const QString c = campo(funcion, posicion, 1);
    switch (clase) {
    case Casilla::Invertida:
        return c == QLatin1String("N");
    case Casilla::BlancoEsSi:
        return c == QLatin1String("S") || c == QLatin1String(" ");
    case Casilla::Normal:
        break;
    }
    return c == QLatin1String("S");
}

QString TextoFecha(const QDate &fecha, OrdenFecha orden)
{
    return fecha.isValid() ? fecha.toString(formato(orden)) : QString();
}

QDate FechaDeTexto(const QString &texto, OrdenFecha orden)
{
    const QString t = texto.trimmed();
    if (t.size() != 8)
        return {};
    return QDate::fromString(t, formato(orden));
}

void EscriboFecha(QString &funcion, int posicion, const QDate &fecha, OrdenFecha orden)
{
    EscriboTexto(funcion, posicion, 8, TextoFecha(fecha, orden));
}

QDate LeoFecha(const QString &funcion, int posicion, OrdenFecha orden)
{
    return FechaDeTexto(campo(funcion, posicion, 8), orden);
}

bool SoloDigitos(const QString &texto)
{
    return std::all_of(texto.begin(), texto.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace FuncionTablas
