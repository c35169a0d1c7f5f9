/*
 * Checks one petty-cash rendering step by step, telling the user in message boxes what fails. A
 * mode is first allowed or refused from the options text and the open periods, then the typed date
 * is checked, then the key is completed and a provisional header stored, and later the paying
 * value is checked field by field. The steps share no state of their own: they read the periods,
 * branch and installation from DatosGenerales, and correct the key or counterpart passed by
 * reference. The list's condition is built here too, with its values bound in the order of its
 * placeholders.
 */
#include "CabeceraFondoFijo.h"

#include "Bloqueos.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "MovimientoFondos.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "TablasFilas.h"

namespace FondoFijo {

namespace {

// Positions count from 1. A text shorter than `n` gives an empty string, which differs from "N":
// with "SSNNN", position 5 gives "N" and position 7 gives "", so the user is held to today.
QString posicion(const QString &opciones, int n)
{
    return opciones.mid(n - 1, 1);
}

bool retenido(const QString &opciones)
{
    return posicion(opciones, 5) == QLatin1String("N");
}

// Both ends of the period are inside it.
bool en(const PeriodoArea &p, const QDate &fecha)
{
    return fecha >= p.IngresoDesde && fecha <= p.IngresoHasta;
}

// The result is the mode's position in the options text, whose order is create, delete, modify,
// renumber. An unknown mode gives 0, which PuedoIniciar refuses before asking about any position.
int posicionDelModo(const QString &modo)
{
    if (modo == QLatin1String("N"))
        return 1;
    if (modo == QLatin1String("E"))
        return 2;
    if (modo == QLatin1String("M"))
        return 3;
    if (modo == QLatin1String("7"))
        return 4;
    return 0;
}

} // namespace

Inicio PuedoIniciar(const QString &modo, const QDate &fecha, const QString &opciones,
                    const QString &condCompra, const QDate &hoy)
{
    Inicio inicio;
    const int barrera = posicionDelModo(modo);
    if (barrera == 0 || condCompra.isEmpty() ||
        RutinasGenerales::VerificoInhabilitacion(barrera, opciones))
        return inicio;
    // A new rendering has no date yet, so `fecha` is not looked at here; the date typed later goes
    // through VerificoFecha.
    if (modo == QLatin1String("N")) {
        if (posicion(opciones, 7) != QLatin1String("N") && !en(DatosGenerales.PeriodoFondos, hoy)) {
            Aviso(QStringLiteral("Sólo puede ingresar Fecha del día."));
            return inicio;
        }
        inicio.permitido = true;
        return inicio;
    }
    if (retenido(opciones)) {
        if (!en(DatosGenerales.PeriodoFondos, fecha)) {
            Aviso(QStringLiteral("Fecha Fuera de Rango para Fondos."));
            return inicio;
        }
        // A modification goes on from here with the vouchers locked, while a deletion or
        // renumbering stops, since `permitido` is still false. The funds period is tested first,
        // so a date outside both periods gets one message.
        if (!en(DatosGenerales.PeriodoProveedores, fecha)) {
            inicio.habilitaIvaProveedores = false;
            const QString segunda =
                modo == QLatin1String("M")
                    ? QStringLiteral("No podrá incorporar, modificar o eliminar información de "
                                     "IVA Proveedores.")
                : modo == QLatin1String("E") ? QStringLiteral("No podrá eliminar el movimiento.")
                                             : QStringLiteral("No podrá renumerar el movimiento.");
            Aviso(QStringLiteral("Fecha Fuera de Rango para Proveedores.\n") + segunda);
            if (modo != QLatin1String("M"))
                return inicio;
        }
    }
    inicio.permitido = true;
    return inicio;
}

Fecha VerificoFecha(const QDate &fecha, const QString &opciones, const QDate &hoy)
{
    Fecha f;
    const bool enFondos = en(DatosGenerales.PeriodoFondos, fecha);
    // Two separate holds: position 5 ties the date to the funds period, position 7 to today. With
    // 5 other than "N" and 7 "N", a date outside the period passes and goes on to the notice
    // below.
    if ((retenido(opciones) && !enFondos) ||
        (posicion(opciones, 7) != QLatin1String("N") && fecha != hoy)) {
        Aviso(QStringLiteral("Fecha Fuera de Rango."), Dialogos::Icono::Exclamacion,
              QStringLiteral("Fecha del Movimiento"));
        return f;
    }
    f.aceptada = true;
    if (!enFondos)
        FRMMailWinsock::SendMail(QStringLiteral("6040109"),
                                 QStringLiteral("Fecha Fuera de Rango Fondo Fijo: ") +
                                     FormatoFecha::Texto(fecha));
    if (retenido(opciones) && !en(DatosGenerales.PeriodoProveedores, fecha)) {
        f.habilitaIvaProveedores = false;
        Aviso(QStringLiteral("Fecha Fuera de Rango de Proveedores.\nNo podrá incorporar, "
                             "modificar o eliminar información de IVA Proveedores."),
              Dialogos::Icono::Exclamacion, QStringLiteral("Fecha del Movimiento"));
    }
    return f;
}

Continuacion Continuo(Clave &clave, const QString &numeroPropuesto)
{
    if (MovimientoFondos::VerificoCabecera(clave) != MovimientoFondos::Cabecera::Completa)
        return Continuacion::Rechazada;
    // Looked up after VerificoCabecera because that call zero-fills branch and number in the key,
    // and the search needs the stored form.
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    if (cabeza.Existe(clave.fecha, clave.codigo.trimmed(), clave.casa, clave.numero,
                      clave.letra.trimmed())) {
        Aviso(QStringLiteral("Ya existe un movimiento con esa numeración"));
        return Continuacion::Rechazada;
    }
    // The number taken stays taken when the header cannot be written.
    if (clave.numero == numeroPropuesto &&
        !OperacionesMovimientos::ActNumeracion(clave.codigo.trimmed(), clave.casa))
        return Continuacion::Fallo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    // The key is captured by reference; the writer runs within Registro, while `clave` is still
    // alive.
    posteo.escritores = {[&clave] {
        ClsMovfdosc provisoria;
        provisoria.setConexionActiva(*ConexionGestion);
        OperacionesMovimientos::PongoClave(provisoria, clave);
        provisoria.setCODIGO(clave.codigo.trimmed());
        provisoria.setLetra(clave.letra.trimmed());
        provisoria.setTexto(kEnProceso);
        provisoria.setORIGMOV(kOrigen);
        return provisoria.Grabar(QStringLiteral("I"));
    }};
    return PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado
               ? Continuacion::Grabada
               : Continuacion::Fallo;
}

CampoValor VerificoValor(Contrapartida &c)
{
    const auto advierto = [](const QString &texto, CampoValor campo,
                             const QString &titulo = kTitulo) {
        Aviso(texto, Dialogos::Icono::Exclamacion, titulo);
        return campo;
    };
    const QString codigo = c.valorCodigo.trimmed();
    // An empty code skips the table, so a non-bank account may leave it out; a code given is
    // looked up whatever the account type.
    const QString funcion = codigo.isEmpty()
                                ? QString()
                                : RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigo);
    if (!codigo.isEmpty() && funcion.isEmpty()) {
        Aviso(QStringLiteral("Código No Existe."));
        return CampoValor::Codigo;
    }
    if (c.tipoCuenta.trimmed() != QLatin1String("B"))
        return CampoValor::Ninguno;
    if (codigo.isEmpty())
        return advierto(QStringLiteral("Falta ingresar el codigo de valor."), CampoValor::Codigo);
    // The branch is filled in and the check still fails, so the user sees the proposed branch and
    // has to accept again.
    if (c.valorSucursal.trimmed().isEmpty()) {
        c.valorSucursal = DatosGenerales.Sucursal;
        return advierto(QStringLiteral("Falta ingresar la sucursal del valor."),
                        CampoValor::Sucursal);
    }
    c.valorSucursal = c.valorSucursal.trimmed().rightJustified(4, QLatin1Char('0'));
    QString numero = c.valorNumero.trimmed();
    if (numero.isEmpty())
        return advierto(QStringLiteral("Falta ingresar el número de valor."), CampoValor::Numero);
    // The digit count is read at index 16. With a count of 6, "123456789" keeps "456789" and is
    // stored as "00456789"; a count outside 3 to 8, or no digit, leaves the number whole before
    // the zero fill.
    bool esDigito = false;
    const int digitos = funcion.mid(16, 1).toInt(&esDigito);
    if (esDigito && digitos >= 3 && digitos <= 8)
        numero = numero.right(digitos);
    c.valorNumero = numero.rightJustified(8, QLatin1Char('0'));
    if (!c.valorVencimiento.isValid())
        return advierto(QStringLiteral("Falta ingresar una fecha de vencimiento para el valor."),
                        CampoValor::Vencimiento, QStringLiteral("Advertencia"));
    return CampoValor::Ninguno;
}

QString CondicionLista(const QDate &desde, const QDate &hasta, QVariantList &valores)
{
    valores = {kOrigen, desde, hasta};
    QString condicion = QStringLiteral(" WHERE ORIGMOV = ? AND FECHA BETWEEN ? AND ?");
    const QString usuario = PerfilUsuario.left(8).trimmed();
    // Levels are compared as text, so a profile with no ninth character counts as below "8" and is
    // restricted to its own renderings.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA") &&
        usuario != QLatin1String("SUPER") && PerfilUsuario.mid(8, 1) < QLatin1String("8")) {
        condicion += QStringLiteral(" AND USUARIO = ?");
        valores << usuario;
    }
    return condicion;
}

QString SentenciaLista(const QDate &desde, const QDate &hasta, QVariantList &valores)
{
    return QStringLiteral("SELECT * FROM MOVFDOSC") + CondicionLista(desde, hasta, valores) +
           QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA");
}

} // namespace FondoFijo
