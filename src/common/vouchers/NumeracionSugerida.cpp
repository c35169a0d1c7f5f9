#include "NumeracionSugerida.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QStringList>

#include <cstdlib>

namespace NumeracionSugerida {

namespace {

using RutinasBaseDatos::ValorTexto;

const QString kTitulo = QStringLiteral("Actualización Numeración");

bool esUno(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

QString claveDe(const QString &codigo, const QString &sucursal, const QString &letra)
{
    return QString(QStringLiteral("SI091") + codigo + sucursal + letra).trimmed();
}

// The stored FUNCION of the row (a null text for an empty one); false when no row has the key.
bool leoFila(const QString &clave, QString &funcion)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"), {ValorTexto(clave)},
            Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion()) == 0)
        return false;
    funcion = rst.Texto(QStringLiteral("FUNCION"));
    return true;
}

bool existe(const QString &clave)
{
    QString funcion;
    return leoFila(clave, funcion);
}

qint64 contadorDe(const QString &funcion, int casilla)
{
    return RutinasPemrin::CompletoEspacios(funcion, 100)
        .mid(8 * (casilla - 1), 8)
        .trimmed()
        .toLongLong();
}

int casillaValida(int casilla)
{
    return casilla < 1 || casilla > 9 ? 1 : casilla;
}

bool presetDado(const QString &preset)
{
    return !preset.trimmed().isEmpty() && preset != QLatin1String("000000000000");
}

} // namespace

Disposicion DisposicionDe(const QString &codigo, const QString &letra, bool impresa, bool unica,
                          const QString &letraRemito, const QString &letraEmpresa)
{
    using Caja = Disposicion::Caja;
    Disposicion d;
    d.codigo = codigo;
    d.letra = letra;
    d.titulo = QStringLiteral("Numeración Sugerida");
    const QString clase =
        impresa ? QStringLiteral("Numeración Impresa ") : QStringLiteral("Numeración Preimpresa ");
    const auto conLetra = [&](const QString &nombre) -> QString {
        return clase + nombre + QStringLiteral(" '") + d.letra + QLatin1Char('\'');
    };
    if (esUno(codigo, {"TQ", "FC", "ND", "NC", "FO", "RE", "FR"})) {
        d.sucursal = Caja::Deshabilitada;
        d.reintentoSilencioso = true;
    }
    if (codigo == QLatin1String("TQ")) {
        d.titulo = QStringLiteral("Numeración Impresa Ticket");
    } else if (esUno(codigo, {"FC", "ND", "NC", "FO"})) {
        d.rangoOfrecido = !impresa;
        if (codigo == QLatin1String("FC"))
            d.titulo = conLetra(QStringLiteral("Factura"));
        else if (codigo == QLatin1String("ND"))
            d.titulo = conLetra(QStringLiteral("Nota de Débito"));
        else if (codigo == QLatin1String("NC"))
            d.titulo = conLetra(QStringLiteral("Nota de Crédito"));
        else
            d.titulo = conLetra(QStringLiteral("Factura-Recibo"));
        if (unica && codigo != QLatin1String("FO") && codigo != QLatin1String("FC"))
            d.codigo = QStringLiteral("FC");
    } else if (codigo == QLatin1String("RE")) {
        d.letra = letraRemito;
        d.titulo = conLetra(QStringLiteral("Remito"));
    } else if (codigo == QLatin1String("FR")) {
        d.letra = QStringLiteral(" ");
        d.titulo = QStringLiteral("Numeración Impresa Factura Crédito");
    } else if (esUno(codigo, {"RR", "IR", "OP", "PT", "PD", "OC", "VM", "AI", "VP", "PS", "RC",
                              "CG", "CI"})) {
        d.sucursal = Caja::Deshabilitada;
        d.numero = Caja::BloqueadaPorPedido;
        if (codigo == QLatin1String("RR"))
            d.letra = letraEmpresa;
        d.usaPreset = esUno(codigo, {"CG", "CI"});
    } else if (esUno(codigo, {"FP", "CP", "DP", "RF"})) {
        d.sucursal = Caja::BloqueadaPorPedido;
        d.numero = Caja::BloqueadaPorPedido;
    } else if (codigo == QLatin1String("PR")) {
        d.sucursal = Caja::Deshabilitada;
    }
    return d;
}

QString CuatroCifras(const QString &sucursal)
{
    return QString(QStringLiteral("0000") + sucursal.trimmed()).right(4);
}

QString OchoCifras(qint64 numero)
{
    if (numero < 0 || numero > kUltimoNumero)
        return {};
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

namespace {

// Which row numbers the code, branch and letter: its key and the branch it is kept under (the
// company's "0000" for the documents numbered once), or an empty key when none does and a
// preset is given, which is then shown as it is.
struct FilaQueNumera
{
    QString clave;
    QString sucursal;
};

FilaQueNumera resuelvoFilaQueNumera(const QString &codigoPedido, const QString &sucursalPedida,
                                    const QString &letraPedida, const QString &preset)
{
    QString codigo = codigoPedido;
    QString letra = letraPedida;
    QString sucursal = CuatroCifras(sucursalPedida);
    if (esUno(codigo, {"FP", "CP", "DP", "RF"})) {
        if (!existe(claveDe(codigo, sucursal, letra))) {
            letra.clear();
            if (!existe(claveDe(codigo, sucursal, letra))) {
                if (!existe(claveDe(QStringLiteral("FP"), sucursal, letra)) && presetDado(preset))
                    return {};
                codigo = QStringLiteral("FP");
            }
        }
    } else if (esUno(codigo, {"OP", "DA", "RC", "DC", "CG", "CI"})) {
        letra.clear();
    } else if (esUno(codigo, {"CH", "CO", "PC", "RQ", "PR", "OI"})) {
        // These documents are numbered once for the company unless a branch has its own row.
        if (!existe(claveDe(codigo, sucursal, letra)))
            sucursal = QStringLiteral("0000");
    }
    return {claveDe(codigo, sucursal, letra), sucursal};
}

} // namespace

Disposicion DisposicionDeLaEmpresa(const QString &codigo, const QString &letra)
{
    return DisposicionDe(codigo, letra,
                         DatosGenerales.VariosPre.trimmed().toUpper() == QLatin1String("S"),
                         RutinasGenerales::EsNumeracionUnica(),
                         LetraRemito.isEmpty() ? QStringLiteral("X") : LetraRemito,
                         LetraEmpresa.isEmpty() ? QStringLiteral("X") : LetraEmpresa);
}

QString ClaveQueNumera(const QString &codigo, const QString &sucursal, const QString &letra)
{
    const Disposicion d = DisposicionDeLaEmpresa(codigo, letra);
    return resuelvoFilaQueNumera(d.codigo, sucursal, d.letra, {}).clave;
}

bool Sugiero(const QString &codigoPedido, const QString &sucursalPedida, const QString &letraPedida,
             const QString &preset, int casilla, Sugerencia &sugerencia)
{
    // Resolved before the suggestion is cleared: the branch asked may be the suggestion's own.
    const FilaQueNumera fila =
        resuelvoFilaQueNumera(codigoPedido, sucursalPedida, letraPedida, preset);
    sugerencia = {};
    if (fila.clave.isEmpty()) {
        // No row numbers this voucher: what the caller brought is shown as it is.
        sugerencia.sucursal = preset.left(4);
        sugerencia.numero = preset.mid(4, 8);
        return true;
    }
    const QString &clave = fila.clave;
    const QString &sucursal = fila.sucursal;
    if (!leoFila(clave, sugerencia.funcion)) {
        if (!RutinasPemrin::CreoFilaTablasSiFalta(clave, QString(), kTitulo) ||
            !leoFila(clave, sugerencia.funcion))
            return false;
    }
    sugerencia.clave = clave;
    sugerencia.sucursal = sucursal;
    sugerencia.contador = contadorDe(sugerencia.funcion, casillaValida(casilla));
    if (presetDado(preset) && esUno(codigoPedido, {"CG", "CI"})) {
        sugerencia.sucursal = preset.left(4);
        sugerencia.numero = preset.mid(4, 8);
        return true;
    }
    // A counter at its last number has no next one: it would wrap to numbers already issued.
    sugerencia.numero = OchoCifras(std::max<qint64>(std::llabs(sugerencia.contador + 1), 1));
    if (sugerencia.numero.isEmpty())
        Dialogos::MsgBox(QStringLiteral("La numeración ") + clave +
                             QStringLiteral(" llegó al número 99999999: no quedan números para "
                                            "emitir. Habilite otra numeración."),
                         Dialogos::Icono::Critico, kTitulo);
    return true;
}

namespace {

void avisoCambioNumeracion()
{
    Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                    "Oprima ACEPTAR para volver a intentar."),
                     Dialogos::Icono::Exclamacion, kTitulo);
}

// Elevo without its message: a conflict of a code without silent retry is only answered, so
// that a caller inside a transaction can tell it once the transaction has ended.
Elevacion elevoSinAvisoNumeracion(Sugerencia &sugerencia, int casilla, qint64 valor,
                                  bool reintentoSilencioso)
{
    casilla = casillaValida(casilla);
    const QString nuevo = OchoCifras(valor);
    if (sugerencia.clave.isEmpty() || nuevo.isEmpty())
        return Elevacion::Falla;
    for (;;) {
        if (valor <= sugerencia.contador)
            return Elevacion::SinCambio;
        QString funcion = RutinasPemrin::CompletoEspacios(sugerencia.funcion, 100);
        funcion.replace(8 * (casilla - 1), 8, nuevo);
        funcion = Dialecto::SinBlancosFinales(funcion);
        // Written only over the text that was read: another workstation's raise meanwhile
        // leaves no row to change, and is never overwritten by a lower number.
        qint32 afectados = 0;
        if (!RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=? AND "
                               "COALESCE(FUNCION,'')=?"),
                {funcion, sugerencia.clave,
                 sugerencia.funcion.isEmpty() ? QStringLiteral("") : sugerencia.funcion},
                Gestion(), kTitulo, afectados))
            return Elevacion::Falla;
        if (afectados == 1) {
            sugerencia.funcion = funcion;
            sugerencia.contador = valor;
            return Elevacion::Elevado;
        }
        if (!reintentoSilencioso)
            return Elevacion::Conflicto;
        if (!leoFila(sugerencia.clave, sugerencia.funcion))
            return Elevacion::Falla;
        sugerencia.contador = contadorDe(sugerencia.funcion, casilla);
    }
}

} // namespace

Elevacion Elevo(Sugerencia &sugerencia, int casilla, qint64 valor, bool reintentoSilencioso)
{
    const Elevacion e = elevoSinAvisoNumeracion(sugerencia, casilla, valor, reintentoSilencioso);
    if (e == Elevacion::Conflicto)
        avisoCambioNumeracion();
    return e;
}

Toma TomoNumero(Eleccion &eleccion, const std::function<bool()> &duplicado,
                const std::function<bool()> &escribo)
{
    Toma toma = Toma::Falla;
    // The raise writes into the choice: rolled back, the choice is left as the dialog read it,
    // so that the caller can raise the row afresh from it.
    const Sugerencia leida = eleccion.sugerencia;
    {
        Transaccion t(Gestion());
        if (!t.Iniciada())
            return Toma::Falla;
        // A preset with no row has no counter to raise.
        const Elevacion e = eleccion.sugerencia.clave.isEmpty()
                                ? Elevacion::SinCambio
                                : elevoSinAvisoNumeracion(eleccion.sugerencia, eleccion.casilla,
                                                          eleccion.valor, false);
        if (e == Elevacion::Conflicto)
            toma = Toma::Cambiado;
        else if (e != Elevacion::Falla && duplicado())
            toma = Toma::Duplicado;
        else if (e != Elevacion::Falla && escribo() && t.commit())
            return Toma::Tomado;
        t.rollback();
    }
    eleccion.sugerencia = leida;
    if (toma == Toma::Cambiado)
        avisoCambioNumeracion();
    return toma;
}

} // namespace NumeracionSugerida
