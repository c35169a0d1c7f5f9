#include "TablasGeneral.h"

#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

namespace TablasGeneral {

namespace {

QString rtrim(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

bool deNumeracion(const QString &prefijo, const QString &argumento)
{
    return prefijo == QLatin1String("SI09") && (argumento.startsWith(QStringLiteral("FC")) ||
                                                argumento.startsWith(QStringLiteral("NC")) ||
                                                argumento.startsWith(QStringLiteral("ND")));
}

} // namespace

std::vector<Familia> Familias()
{
    std::vector<Familia> familias;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), {});
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        if (clave.mid(4, 1) != QLatin1String("0"))
            continue;
        const QString funcion = rst.Texto(QStringLiteral("FUNCION")).leftJustified(22);
        familias.push_back({clave.left(4), funcion.left(20), funcion.mid(20, 2).toInt()});
    }
    return familias;
}

QString LineaFamilia(const Familia &f)
{
    return f.prefijo.leftJustified(4) + QLatin1Char(' ') + f.nombre.leftJustified(20, u' ', true) +
           QLatin1Char(' ') + QStringLiteral("%1").arg(f.largo, 2, 10, QLatin1Char('0'));
}

QStringList LineasArgumentos(const QString &prefijo, int largo)
{
    QStringList lineas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   prefijo + QLatin1Char('1'));
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        lineas << rst.Texto(QStringLiteral("CLAVE")).mid(5, largo).leftJustified(largo) +
                      QLatin1Char(' ') + rtrim(rst.Texto(QStringLiteral("FUNCION")));
    return lineas;
}

bool SinNumeracionPreImpresa()
{
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(54, 1) ==
           QLatin1String("S");
}

bool EntradaProtegida(const QString &prefijo, const QString &argumento, bool alModificar)
{
    return deNumeracion(prefijo, argumento) && SinNumeracionPreImpresa() &&
           (!alModificar || DatosGenerales.PAIS.trimmed().isEmpty());
}

bool FamiliaProtegida(const QString &prefijo)
{
    return prefijo == QLatin1String("SI09") && SinNumeracionPreImpresa();
}

QString GraboFamilia(const QString &prefijo, int largo, const QString &descripcion)
{
    if (prefijo.size() != 4)
        return QStringLiteral("Tabla erronea");
    if (largo < 1 || largo > 18)
        return QStringLiteral("Longitud de Argumento erroneo");
    if (descripcion.trimmed().isEmpty())
        return QStringLiteral("Descripcion erronea");
    const QString clave = prefijo + QStringLiteral("000000000");
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), clave,
                               descripcion.leftJustified(20, u' ', true) +
                                   QStringLiteral("%1").arg(largo, 2, 10, QLatin1Char('0')));
    return {};
}

QString GraboEntrada(const QString &prefijo, const QString &argumento, const QString &funcion1,
                     const QString &funcion2)
{
    const QString clave = prefijo + QLatin1Char('1') + argumento;
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    if (existe && EntradaProtegida(prefijo, argumento, true))
        return QStringLiteral("Argumento inhabilitado para Modificar");
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), clave,
                               funcion1.leftJustified(50, u' ', true) +
                                   funcion2.leftJustified(50, u' ', true));
    return {};
}

void BorroFamilia(const QString &prefijo)
{
    // The header row and the entry rows, each by a key of its own: the row writer deletes by a
    // prefix only when it is longer than a family's.
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(QStringLiteral("D"), prefijo + QStringLiteral("000000000"), {});
    RutinasDorsel::GraboTablas(QStringLiteral("L"), prefijo + QLatin1Char('1'), {});
}

void BorroEntrada(const QString &prefijo, const QString &argumento)
{
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(QStringLiteral("D"), prefijo + QLatin1Char('1') + argumento, {});
}

bool ImprimoListado(RegistroListado &r, const QStringList &prefijos,
                    const std::function<bool()> &cancelar)
{
    using namespace RutinasImpresion;
    CeldasListado.assign(2, QString());
    r.Cancelado = false;
    CodigoConsulta.clear();
    const QString rayas(131, QLatin1Char('-'));
    r.LineaActual = 80;
    bool detenido = false;
    const auto linea = [&r](const QString &texto, const QString &celda1 = {},
                            const QString &celda2 = {}) {
        r.Linea = texto;
        CeldasListado.assign({celda1, celda2});
        ImprimoLinea(r);
        return !r.Cancelado;
    };
    for (const QString &prefijo : prefijos) {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), prefijo);
        for (; !detenido && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelar && cancelar()) {
                detenido = true;
                break;
            }
            if (r.LineaActual >= r.Lineas - 6) {
                CierroPagina(r);
                if (CodigoConsulta == QLatin1String("FIN"))
                    break;
                if (r.HastaHoja > 0 && r.HojaActual >= r.HastaHoja) {
                    CodigoConsulta = QStringLiteral("FIN");
                    break;
                }
                ImprimoEncabezado(r);
                const QString titulo = QStringLiteral("Listado Maestro de Tablas");
                linea(DatosGenerales.NombreEmpresa.left(40));
                linea(QString(QStringLiteral("Fecha : ") + r.Fecha).leftJustified(116) +
                      QStringLiteral("Hoja Nro:") +
                      QString::number(r.HojaActual).rightJustified(5));
                linea(QString((132 - titulo.size()) / 2, QLatin1Char(' ')) + titulo);
            }
            if (CodigoConsulta == QLatin1String("FIN"))
                break;
            const QString clave = rst.Texto(QStringLiteral("CLAVE"));
            const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
            bool sigue;
            if (clave.mid(4, 1) == QLatin1String("0")) {
                const QString nombre = funcion.leftJustified(22).left(20);
                sigue =
                    linea(rayas) &&
                    linea(QStringLiteral("Tabla: ") + prefijo + QStringLiteral("  Descripcion: ") +
                          nombre + QStringLiteral("  Long.Argumento: ") +
                          funcion.leftJustified(22).mid(20, 2)) &&
                    linea(rayas) &&
                    linea(QStringLiteral("Argumento         Funcion"),
                          QStringLiteral("$Tabla: ") + prefijo,
                          QStringLiteral("$Descripcion: ") + nombre) &&
                    linea(rayas);
            } else {
                const QString argumento = clave.mid(5);
                sigue = linea(argumento.leftJustified(17, u' ', true) + QLatin1Char(' ') +
                                  funcion.trimmed(),
                              QLatin1Char('$') + argumento, QLatin1Char('$') + funcion.trimmed());
            }
            if (!sigue) {
                detenido = true;
                break;
            }
        }
        if (detenido || CodigoConsulta == QLatin1String("FIN"))
            break;
    }
    const bool impreso = r.LineaActual != 80 && !detenido;
    if (!impreso)
        CodigoConsulta = QStringLiteral("FIN");
    CierroListado(r);
    return impreso;
}

} // namespace TablasGeneral
