#include "GrabacionDatosGenerales.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "EdicionDatosGenerales.h"
#include "FilasDatosGenerales.h"
#include "GrabacionFilas.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace GrabacionDatosGenerales {

namespace {

using FilasDatosGenerales::Campo;
using FilasDatosGenerales::Codificacion;

std::optional<QString> estructura(const EstructuraNiveles &e)
{
    const auto niveles = e.digitos.size();
    if (niveles < 1 || niveles > 5)
        return std::nullopt;
    QString f = QString::number(niveles).leftJustified(49, QLatin1Char(' '));
    for (qsizetype i = 0; i < niveles; ++i) {
        const int d = e.digitos[i];
        if (d < 1 || d > 9)
            return std::nullopt;
        f[1 + i] = QLatin1Char(static_cast<char>('0' + d));
    }
    for (qsizetype i = 0; i < 4; ++i) {
        const QString nombre = i + 1 < niveles ? e.nombres.value(i) : QString();
        f.replace(9 + 10 * i, 10, nombre.left(10).leftJustified(10, QLatin1Char(' ')));
    }
    return f;
}

// The text of the field for the value, or nothing when it does not fit. An empty value is
// handled by the caller.
std::optional<QString> codifico(const Campo &c, const QVariant &v)
{
    const auto izquierda = [&c](const QString &t) {
        return t.left(c.ancho).leftJustified(c.ancho, QLatin1Char(' '));
    };
    switch (c.codificacion) {
    case Codificacion::Texto:
        return izquierda(v.toString());
    case Codificacion::Marca:
        return QString(v.toBool() ? QLatin1Char('S') : QLatin1Char('N'));
    case Codificacion::MarcaInvertida:
        return QString(v.toBool() ? QLatin1Char('N') : QLatin1Char('S'));
    case Codificacion::Digito: {
        bool ok = false;
        const int n = v.toInt(&ok);
        const QString t = QString::number(n).rightJustified(c.ancho, QLatin1Char('0'));
        if (!ok || n < 0 || t.size() > c.ancho)
            return std::nullopt;
        return t;
    }
    case Codificacion::Letra:
        return v.toString().left(1);
    case Codificacion::NumeroIzquierda:
    case Codificacion::NumeroDerecha: {
        const QString t = v.typeId() == QMetaType::QString
                              ? v.toString().trimmed()
                              : FilasDatosGenerales::NumeroPlano(v.toDouble());
        if (t.size() > c.ancho)
            return std::nullopt;
        return c.codificacion == Codificacion::NumeroIzquierda
                   ? t.leftJustified(c.ancho, QLatin1Char(' '))
                   : t.rightJustified(c.ancho, QLatin1Char(' '));
    }
    case Codificacion::CodigoDerecha:
        return v.toString().trimmed().left(c.ancho).rightJustified(c.ancho, QLatin1Char(' '));
    case Codificacion::Fecha:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case Codificacion::Llave: {
        static const QRegularExpression saltos(QStringLiteral("[\r\n]"));
        return izquierda(v.toString().remove(saltos).trimmed());
    }
    case Codificacion::Estructura:
        return estructura(v.value<EstructuraNiveles>());
    }
    return std::nullopt;
}

bool vacio(const Campo &c, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (c.codificacion == Codificacion::Fecha)
        return !v.toDate().isValid();
    return v.typeId() == QMetaType::QString && v.toString().isEmpty() &&
           c.codificacion != Codificacion::Texto && c.codificacion != Codificacion::Llave;
}

} // namespace

QString ArmoFila(const QString &clave, const QString &almacenada, const Valores &valores,
                 QString &fuera)
{
    fuera.clear();
    QString f = almacenada.leftJustified(100, QLatin1Char(' '), true);
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas()) {
        if (fila.clave != clave)
            continue;
        for (const Campo &c : fila.campos) {
            const auto v = valores.find(QString(c.control));
            if (v == valores.end() || vacio(c, v->second))
                continue;
            const std::optional<QString> texto = codifico(c, v->second);
            if (!texto) {
                fuera = QString(c.control);
                return {};
            }
            f.replace(c.posicion - 1, texto->size(), *texto);
        }
    }
    return f;
}

bool GraboDatosGenerales(const Valores &valores,
                         const std::function<QString(const QString &)> &nombreCampo,
                         const Filas *leidas, bool *releer)
{
    const QString titulo = QStringLiteral("Datos Generales");
    // Every row is composed first, so that a value that does not fit stops the save before
    // anything is written.
    // Without the rows as an editor showed them, they are composed over what they hold now,
    // which the save still checks when it writes.
    const Filas leidasAhora = leidas != nullptr ? Filas() : EdicionDatosGenerales::LeoFilas();
    const Filas &vistas = leidas != nullptr ? *leidas : leidasAhora;
    QList<GrabacionFilas::Fila> escrituras;
    GrabacionFilas::Leidas mostradas;
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas()) {
        const QString clave(fila.clave);
        const auto l = vistas.find(clave);
        const QString base = l != vistas.end() ? l->second : QString();
        mostradas.insert(clave, base);
        QString fuera;
        const QString f = ArmoFila(clave, base, valores, fuera);
        if (!fuera.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("El valor de ") +
                                 (nombreCampo ? nombreCampo(fuera) : fuera) +
                                 QStringLiteral(" no cabe en su campo de la fila ") + clave +
                                 QStringLiteral(".\n\nNo se grabó ningún dato."),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
        QList<GrabacionFilas::Tramo> tramos;
        for (const Campo &c : fila.campos)
            tramos.append({c.posicion, c.ancho});
        escrituras.append({GrabacionFilas::OperacionPara(base), clave, f, {}, {}, tramos});
    }
    return GrabacionFilas::Grabo(escrituras, titulo,
                                 QStringLiteral("No se grabaron los datos generales: ninguna de "
                                                "sus filas quedó escrita."),
                                 &mostradas, QStringLiteral("los datos generales"), releer);
}

} // namespace GrabacionDatosGenerales
