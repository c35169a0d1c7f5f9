/*
 * Converts between format rows and their fixed-position text. Writers start from 100 blanks, place
 * each field with escribo and drop the trailing blanks; readers pad the text back to 100 with
 * completa, which keeps each fixed index in range. Positions given to escribo count from 1, while
 * at() and mid() count from 0.
 */
#include "FilaFormato.h"

#include "NumerosYParametros.h"

#include <QDir>
#include <QFileInfo>

namespace FilaFormato {

namespace {

const QString kAlfabetoFormato =
    QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy");

QString completa(const QString &funcion)
{
    return funcion.leftJustified(kLargo, u' ', true);
}

QString sinBlancosFinales(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

// A field of digits only; -1 when it holds anything else or nothing.
int cifrasDe(const QString &campo)
{
    // Outer blanks are dropped, so "12 " reads as 12, while "1 2" and "-5" give -1. Digits outside
    // ASCII, which isDigit accepts, are refused too.
    const QString texto = campo.trimmed();
    if (texto.isEmpty())
        return -1;
    for (QChar c : texto)
        if (!c.isDigit() || c.unicode() > 127)
            return -1;
    return texto.toInt();
}

// Negative values are written as zero. A number wider than the field keeps its leading digits,
// 1234 in three places giving "123", so callers must stay within the width.
QString cifras(int valor, int ancho)
{
    return QString::number(std::max(valor, 0)).rightJustified(ancho, u'0', true);
}

// The text is padded or cut to exactly the width, so the replacement never shifts the fields after
// it.
void escribo(QString &funcion, int posicion, int ancho, const QString &texto)
{
    funcion.replace(posicion - 1, ancho, texto.leftJustified(ancho, u' ', true));
}

} // namespace

QString Prefijo(const QString &formato)
{
    return QStringLiteral("SI641") + formato.left(1);
}

QString Clave(const QString &formato, QChar grupo, int secuencia)
{
    return Prefijo(formato) + grupo + cifras(secuencia, 3);
}

int LineasDe(QChar seccion)
{
    return seccion == u'I' ? 20 : 60;
}

int LineaDe(QChar caracter, int lineas)
{
    return static_cast<int>(kAlfabetoFormato.left(lineas).indexOf(caracter)) + 1;
}

QChar CaracterDe(int linea)
{
    return linea >= 1 && linea <= kAlfabetoFormato.size() ? kAlfabetoFormato.at(linea - 1)
                                                          : QChar(u' ');
}

QString Armo(const Elemento &e)
{
    QString f(kLargo, u' ');
    escribo(f, 1, 1, QString(CaracterDe(e.linea)));
    escribo(f, 2, 3, cifras(e.columna, 3));
    if (e.esLiteral())
        escribo(f, 5, 3, QStringLiteral("L") + e.transporte);
    else
        escribo(f, 5, 3, e.codigo);
    escribo(f, 8, 2, cifras(e.longitud, 2));
    escribo(f, 10, 1, QString(e.decimales));
    escribo(f, 11, 1, QString(e.marca));
    escribo(f, 12, kLargoTexto, e.texto);
    return sinBlancosFinales(f);
}

Elemento Desarmo(const QString &funcion, int lineas)
{
    const QString f = completa(funcion);
    Elemento e;
    e.linea = LineaDe(f.at(0), lineas);
    e.columna = cifrasDe(f.mid(1, 3));
    // The column has to be decoded before this test, because at columns 0 and 999 an L opens a
    // font code, which is kept whole in codigo.
    if (f.at(4) == u'L' && !e.esInicioOFin()) {
        e.codigo = QStringLiteral("L");
        e.transporte = f.at(5) == u'S' ? u'S' : u'N';
    } else {
        e.codigo = f.mid(4, 3).trimmed();
    }
    e.longitud = std::max(cifrasDe(f.mid(7, 2)), 0);
    e.decimales = f.at(9);
    e.marca = f.at(10);
    e.texto = sinBlancosFinales(f.mid(11));
    return e;
}

QString EntradaImpresion(const QString &funcion)
{
    const QString f = completa(funcion);
    // The row's section is not known here, so the full alphabet is passed; the decoded line is not
    // used.
    const Elemento e = Desarmo(f, kAlfabetoFormato.size());
    QString texto;
    if (e.esInicioOFin())
        texto = f.mid(11);
    else if (e.esLiteral())
        texto = e.marca == u'S' ? QString(e.longitud, f.at(11)) : f.mid(11, e.longitud);
    else
        texto = f.mid(11, kLargoPrefijo);
    return f.left(11) + (texto.trimmed().isEmpty() ? QString() : texto);
}

QString FuncionCabeza(const QString &tipo, const QString &nombre)
{
    QString f(kLargo, u' ');
    escribo(f, 2, 2, tipo);
    escribo(f, 6, kLargo - 5, nombre);
    return sinBlancosFinales(f);
}

// Only a picture directly inside the company folder loses its path: with "C:/Datos",
// "c:/datos/logo.png" is stored as "logo.png", while one in a subfolder keeps its full path.
QString FuncionFondo(const Fondo &fondo, const QString &carpetaEmpresa)
{
    QString imagen = QDir::fromNativeSeparators(fondo.imagen.trimmed());
    const QString carpeta = QDir::fromNativeSeparators(carpetaEmpresa);
    if (!carpeta.isEmpty()) {
        const QString suya = QFileInfo(imagen).path() + u'/';
        const QString empresa = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
        if (suya.compare(empresa, Qt::CaseInsensitive) == 0)
            imagen = imagen.mid(empresa.size());
    }
    QString f(kLargo, u' ');
    escribo(f, 2, 89, imagen);
    escribo(f, 91, 5, QString::number(fondo.x).rightJustified(5, u' ', true));
    escribo(f, 96, 5, QString::number(fondo.y).rightJustified(5, u' ', true));
    return sinBlancosFinales(f);
}

// The company folder is put in front exactly as given, so it must bring its own final separator.
Fondo DesarmoFondo(const QString &funcion, const QString &carpetaEmpresa)
{
    const QString f = completa(funcion);
    Fondo fondo;
    fondo.imagen = f.mid(1, 89).trimmed();
    if (!fondo.imagen.isEmpty() && !fondo.imagen.contains(u'\\') && !fondo.imagen.contains(u'/'))
        fondo.imagen.prepend(carpetaEmpresa);
    fondo.x = static_cast<int>(RutinasGenerales::ConviertoNumeroPunto(f.mid(90, 5)));
    fondo.y = static_cast<int>(RutinasGenerales::ConviertoNumeroPunto(f.mid(95, 5)));
    return fondo;
}

QString FuncionLetra(const Letra &letra)
{
    QString f(kLargo, u' ');
    escribo(f, 2, 29, letra.nombre);
    escribo(f, 31, 1, letra.negrita ? QStringLiteral("S") : QStringLiteral("N"));
    escribo(f, 36, 5, QString::number(letra.puntos, 'g', 4).rightJustified(5, u' ', true));
    return sinBlancosFinales(f);
}

// The font passed in supplies the defaults for name and size. Bold has no such fallback: anything
// but S, a blank included, reads as not bold.
Letra DesarmoLetra(const QString &funcion, Letra letra)
{
    const QString f = completa(funcion);
    if (!f.mid(1, 29).trimmed().isEmpty())
        letra.nombre = f.mid(1, 29).trimmed();
    letra.negrita = f.at(30) == u'S';
    const double puntos = RutinasGenerales::ConviertoNumeroPunto(f.mid(35, 5));
    if (puntos != 0)
        letra.puntos = puntos;
    return letra;
}

} // namespace FilaFormato
