/*
 * Checks, writes and deletes a customer together with the rows that depend on it: mails,
 * perception jurisdictions and salesmen. Controlo comes first; it completes some empty columns of
 * the record and returns the field to correct, or nothing when the record may be written. Grabo
 * then writes the customer and its rows as one unit, comparing the rows with what was read earlier
 * into the FilasHijas objects. Elimino runs its own transaction, and both leave their audit entry
 * only after the changes have been accepted.
 */
#include "GrabacionCliente.h"

#include "Auditoria.h"
#include "ClavePersonal.h"
#include "ClsClientes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelIdentificadores.h"
#include "Transaccion.h"

#include <QRandomGenerator>

namespace GrabacionCliente {

namespace {

using Dialogos::Botones;
using Dialogos::Icono;
using Dialogos::Respuesta;

// No is the default answer, so just an explicit Yes lets the operation go on.
bool Continuo(const QString &pregunta)
{
    return Dialogos::MsgBox(pregunta, Icono::Pregunta, kTitulo, Botones::SiNo, Respuesta::No) ==
           Respuesta::Si;
}

// Trimmed, so a column holding nothing but blanks counts as empty in the checks below.
QString Texto(const ClsClientes &cliente, const char *columna)
{
    return cliente.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
}

// The required fields, in the order the user is sent to them.
std::optional<Foco> ValidoDatos(const ClsClientes &cliente, const Datos &datos)
{
    if (Texto(cliente, "RAZONSOC").isEmpty())
        return Foco{1, Campo::RazonSocial};
    // Outside Argentina a customer may have no tax id.
    if (Texto(cliente, "CUIT").isEmpty() && EnArgentina())
        return Foco{1, Campo::Cuit};
    const std::pair<const char *, Campo> requeridos[] = {
        {"TRANSPORTE", Campo::Transporte}, {"PROVINCIA", Campo::Provincia},
        {"CODPAIS", Campo::Pais},          {"IMPUESTO", Campo::CodImpuesto},
        {"CODFACT", Campo::CodFactura},    {"CONDVTA", Campo::CondVenta},
        {"LISTAPREC", Campo::Precios},     {"VENDEDOR", Campo::Vendedor},
        {"COBRADOR", Campo::Cobrador}};
    for (const auto &[columna, campo] : requeridos)
        if (Texto(cliente, columna).isEmpty())
            return Foco{1, campo};
    // The type of tax id is demanded just when the form offered it; otherwise the user would be
    // sent to a field he cannot fill.
    if (datos.codigoCuitOfrecido && Texto(cliente, "CODIGOCUIT").isEmpty())
        return Foco{1, Campo::CodCuit};
    return std::nullopt;
}

// Fills only what is empty: a blank INCOTERMS becomes "FOB", while "CIF" stays. It makes no
// distinction between customers that export and those that do not.
void PongoValoresExportacion(ClsClientes &cliente)
{
    const std::pair<const char *, const char *> defectos[] = {{"TIPOEXPORTACION", "1"},
                                                              {"MONEDAEXPORTACION", "DOL"},
                                                              {"IDIOMACOMP", "E"},
                                                              {"INCOTERMS", "FOB"}};
    for (const auto &[columna, valor] : defectos)
        if (Texto(cliente, columna).isEmpty())
            cliente.setPropiedad(QString::fromLatin1(columna), QString::fromLatin1(valor));
}

bool HayFila(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, *ConexionGestion) != 0;
}

// A tax code may change only while the customer's account holder has no voucher.
bool CodigoImpuestos(const ClsClientes &cliente, const Datos &datos)
{
    // An unchanged code passes without a query, so a customer with vouchers can still have his
    // other data modified.
    if (Texto(cliente, "IMPUESTO") == datos.impuestoMostrado.trimmed())
        return true;
    // The search goes by the account number and not by the customer's own, since the vouchers may
    // belong to another holder. Controlo must have filled NUMCTACTE before this runs.
    if (!HayFila(QStringLiteral("SELECT CLIENTE FROM CTACLICOMP WHERE CLIENTE = ?"),
                 {RutinasBaseDatos::ValorTexto(Texto(cliente, "NUMCTACTE"))}))
        return true;
    Dialogos::MsgBox(QStringLiteral("El Cliente tiene Movimientos en Cuenta Corriente, No puede "
                                    "modificar el Código de Impuesto.Si el Cliente cambio la "
                                    "condición impositiva ingrese un nuevo Cliente con la nueva "
                                    "condición."),
                     Icono::Informacion, kTitulo);
    return false;
}

// Another customer with the same tax id, as typed and then by its digits alone, each match
// confirmed by the user.
bool CuitDisponible(const QString &numero, const QString &cuit)
{
    // With "12-34" typed, both "12-34" and "1234" are looked for, because stored ids may have
    // either form. Typed without separators, the id is searched once.
    QStringList buscados{cuit};
    const QString digitos = RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS);
    if (digitos != cuit)
        buscados << digitos;
    for (const QString &buscado : buscados) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT NUMERO,RAZONSOC FROM CLIENTES WHERE CUIT=? AND NUMERO<>?"),
            {RutinasBaseDatos::ValorTexto(buscado), RutinasBaseDatos::ValorTexto(numero)}, 3, 3,
            *ConexionGestion);
        // One question per match, and the first No ends the search. The query leaves out the
        // customer itself, so modifying a record does not find its own id.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (!Continuo(EtiquetaIdTributaria + QStringLiteral(" existente en el cliente\n") +
                          rst.Texto(QStringLiteral("NUMERO")).trimmed() + QLatin1Char(' ') +
                          rst.Texto(QStringLiteral("RAZONSOC")).trimmed() +
                          QStringLiteral("\n\nDesea Continuar ?")))
                return false;
    }
    return true;
}

// The operation letter depends on the caller: the mode from Grabo, "E" from Elimino and "U" from
// AuditoRenumeracion.
void Audito(const QString &operacion, const QString &clave, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("CL"), operacion, clave, detalles,
                                  QStringLiteral("CLIENTES"));
}

} // namespace

// A country left empty counts as Argentina, so the tax id is then required.
bool EnArgentina()
{
    return DatosGenerales.PAIS.trimmed().isEmpty() || DatosGenerales.PAIS == QLatin1String("A");
}

// Stops at the first failure, and a No to one of its questions counts as one. It is not a pure
// check: it writes the export defaults and the account number into the record, so Grabo must
// receive the same object afterwards.
std::optional<Foco> Controlo(ClsClientes &cliente, const Datos &datos)
{
    const QString numero = Texto(cliente, "NUMERO");
    if (numero.isEmpty())
        return Foco{1, Campo::Numero};
    if (const auto falta = ValidoDatos(cliente, datos))
        return falta;
    PongoValoresExportacion(cliente);

    // A customer without an account of its own number gets one here. The holder check and
    // CodigoImpuestos below both need this column filled.
    if (Texto(cliente, "NUMCTACTE").isEmpty())
        cliente.setNUMCTACTE(numero);
    const QString cuenta = Texto(cliente, "NUMCTACTE");
    if (cuenta != numero) {
        // A second object does the lookup, so the record being edited is not touched.
        ClsClientes titular;
        titular.setConexionActiva(*ConexionGestion);
        if (!titular.Existe(cuenta) &&
            !Continuo(QStringLiteral("El Cliente del Código de Cta.Cte. ") + cuenta +
                      QStringLiteral(" no existe.\n\nDesea Continuar?")))
            return Foco{1, Campo::NumeroCtaCte};
    }
    // A new customer has no earlier tax code to protect, so this holds for modifications alone.
    if (datos.modo == QLatin1String("M") && !CodigoImpuestos(cliente, datos))
        return Foco{1, Campo::CodImpuesto};

    const QString cuit = Texto(cliente, "CUIT");
    const QString tipoDocumento = Texto(cliente, "CODIGOCUIT");
    // Only these two types have their check digit verified, on the digits alone; a result of 2 is
    // the rejection, and other types go straight on.
    if ((tipoDocumento == QLatin1String("80") || tipoDocumento == QLatin1String("86")) &&
        RutinasSarvel::ValidoDigitoCuit(
            RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS), DatosGenerales.PAIS) == 2)
        return Foco{1, Campo::Cuit};
    // An id without a single digit is not searched for, as it identifies nobody.
    if (!RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS).isEmpty() &&
        !CuitDisponible(numero, cuit))
        return Foco{1, Campo::Cuit};

    const QString forma = Texto(cliente, "CALCPIBPR");
    if (RutinasSarvel::ValidoNumeroIIBB(QStringLiteral("C"), Texto(cliente, "IGRBRT"), forma,
                                        DatosGenerales.PAIS) == 2)
        return Foco{1, Campo::IngrBrutos};
    // With "N" the provinces do not come into play and their two checks are skipped.
    if (forma != QLatin1String("N") &&
        (!RutinasDorsel::ControloCoeficientesPercepcion(datos.provincias) ||
         !RutinasDorsel::ControloSituacionProvincias(datos.provincias)))
        return Foco{3, Campo::Provincias};

    // The question is asked when three things meet: a category other than "C", a personal key and
    // no salesman chosen. For category "C" the salesmen would not be stored anyway.
    if (Texto(cliente, "CATEGORIA") != QLatin1String("C") &&
        !Texto(cliente, "CLAVEPERSONAL").isEmpty() && datos.vendedores.isEmpty() &&
        !Continuo(QStringLiteral("No se Selecciono Ningún Vendedor Principal y Alternativo.\n\n"
                                 "Desea Continuar ?")))
        return Foco{4, Campo::Vendedores};

    // Asked only for a new customer, and last, which leaves the least time between this look at
    // the number and the write.
    if (datos.modo == QLatin1String("N") && cliente.Existe(numero, true))
        return Foco{1, Campo::Numero};
    return std::nullopt;
}

GrabacionRegistro::Resultado Grabo(ClsClientes &cliente, Datos &datos)
{
    // Set before the differences are taken and before the jurisdictions are written, since both
    // work from this column.
    if (Texto(cliente, "CALCPIBPR").isEmpty())
        cliente.setCALCPIBPR(QStringLiteral("N"));
    const bool nuevo = datos.modo == QLatin1String("N");
    const QString numero = Texto(cliente, "NUMERO");
    // The audit text is the record's changes as the user made them, taken before the write
    // makes them the record's own.
    const QString diferencias = cliente.Diferencias();
    // A new customer has no rows of its own yet. Whatever was read before, for instance from a
    // customer being copied, must not pass for rows already stored under the new number.
    if (nuevo)
        for (FilasHijas *f : {&datos.mailsLeidos, &datos.provinciasLeidas, &datos.vendedoresLeidos})
            f->Olvido();

    GrabacionRegistro grabacion(*ConexionGestion, QStringLiteral("el Cliente ") + numero, kTitulo);
    // The record and its three sets of rows are handed over before the first write, so that they
    // share the outcome Termino decides.
    grabacion.Sigo(cliente);
    for (FilasHijas *f : {&datos.mailsLeidos, &datos.provinciasLeidas, &datos.vendedoresLeidos})
        grabacion.Sigo(*f);
    // From here each step runs only if the ones before it went well, and a unit that did not start
    // writes nothing.
    bool bien =
        grabacion.Iniciada() && cliente.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    // Mails and provinces are stored outside the customer's row, so a change in them needs its
    // modification date set separately.
    if (bien && !nuevo && (datos.mailsEditados || datos.provinciasEditadas))
        bien = cliente.ActualizarFechaUltModificacion(numero);
    if (bien && (nuevo || datos.mailsEditados))
        bien = RutinasDorsel::GraboMailsCliProv(numero, datos.mails, datos.mailsLeidos);
    if (bien && (nuevo || datos.provinciasEditadas))
        bien = RutinasDorsel::GraboJurisdiccionesPercepcion(
            numero, datos.provincias, Texto(cliente, "CALCPIBPR"), datos.provinciasLeidas);
    // Unlike the other two, the salesmen have no edited flag and go through on each write; that is
    // how a customer moved to category "C" loses his.
    if (bien)
        bien = AltaVendedoresAlternativos(numero, Texto(cliente, "CATEGORIA"), datos.vendedores,
                                          datos.vendedoresLeidos);
    // Called on failure too: it is what closes the unit, keeping the changes or dropping them
    // according to bien.
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(bien);
    if (!resultado) {
        // When another workstation is the cause, this general message is not shown.
        if (!resultado.porOtroPuesto())
            Dialogos::MsgBox(QStringLiteral("No se grabó el Cliente ") + numero +
                                 QStringLiteral(": se descartaron todos sus cambios."),
                             Icono::Exclamacion, kTitulo);
        return resultado;
    }
    // Left until the write has succeeded, so discarded changes leave no audit entry.
    Audito(datos.modo, numero, diferencias);
    return resultado;
}

// Returns nothing when the key cannot be encoded, after telling the user; the caller has to check
// before storing it.
std::optional<QString> CodificoClave(const QString &clave)
{
    const auto forma = RutinasGenerales::CodificoClavePersonal(clave);
    if (!forma)
        Dialogos::MsgBox(QStringLiteral("La Clave Personal tiene caracteres que no pueden "
                                        "guardarse."),
                         Icono::Exclamacion, kTitulo);
    return forma;
}

QString GeneroClave()
{
    // Letters and digits that cannot be mistaken for one another when read aloud or copied.
    static const QString kCaracteres =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    // Ten characters drawn from 56, left without I, O, l, o, 0 and 1. The operating system's
    // generator is used because a seeded one could be repeated.
    QString clave;
    for (int i = 0; i < 10; ++i)
        clave += kCaracteres.at(int(QRandomGenerator::system()->bounded(kCaracteres.size())));
    return clave;
}

// Returns false both when the deletion is not possible and when the user declines, so a caller
// cannot tell one from the other.
bool Elimino(ClsClientes &cliente, const QString &codigo)
{
    // Checked first without holding the tables, so that nobody is asked about a customer that
    // cannot be deleted and no table is held while the question waits. The reading also supplies
    // the name it shows.
    if (!cliente.Leer(codigo, true) || !cliente.VerificarEliminacion(codigo, true))
        return false;
    if (!Continuo(QStringLiteral("Está seguro que desea eliminar el Cliente\n") + cliente.NUMERO() +
                  QLatin1Char(' ') + cliente.RAZONSOC()))
        return false;
    // Checked again once the account and the orders are held, so that no other workstation
    // posts a voucher or an order of the customer between the check and the deletion.
    Transaccion transaccion(*ConexionGestion);
    // The order of the chain is the order of the work, and the first failure skips the rest,
    // commit included. The tables must be held before the second check, or its answer could be out
    // of date by the time of the deletion.
    if (!transaccion.Iniciada() ||
        !RutinasBaseDatos::SostengoTablas(
            *ConexionGestion, {QStringLiteral("CTACLI"), QStringLiteral("PDCABEZA")}, kTitulo) ||
        !cliente.VerificarEliminacion(codigo, true) || !cliente.Eliminar(codigo) ||
        !BajaVendedoresAlternativos(codigo) || !transaccion.commit())
        return false;
    Audito(QStringLiteral("E"), codigo, {});
    return true;
}

// Only leaves the trace: the former number is the key and the new one goes in the details.
void AuditoRenumeracion(const QString &anterior, const QString &nuevo)
{
    Audito(QStringLiteral("U"), anterior.trimmed(), nuevo.trimmed());
}

// Works on the same connection as Elimino's transaction, so these rows go or stay together with
// the customer.
bool BajaVendedoresAlternativos(const QString &cliente)
{
    return RutinasBaseDatos::EjecutoSentencia(
        ConexionGestion->DeleteFrom + QStringLiteral(" CLTEVEND WHERE CLIENTE = ?"),
        {RutinasBaseDatos::ValorTexto(cliente)}, *ConexionGestion,
        QStringLiteral("Eliminando Relacion Cliente/Vendedor"));
}

// The customer is the key and the salesman the only data column, which is why a row is built from
// one value and read back with value(0).
FilasHijas FilasVendedores()
{
    return FilasHijas(QStringLiteral("CLTEVEND"), {{QStringLiteral("CLIENTE")}},
                      {{QStringLiteral("VENDEDOR")}});
}

// The list given is the whole set that should remain, not an addition. For category "C" it is left
// empty, so the rows in leidos are removed. leidos must have been read for this customer, or
// forgotten if the customer is new.
bool AltaVendedoresAlternativos(const QString &cliente, const QString &categoria,
                                const QStringList &vendedores, FilasHijas &leidos)
{
    QList<FilasHijas::Fila> filas;
    if (categoria != QLatin1String("C"))
        for (const QString &vendedor : vendedores)
            filas.append({vendedor});
    return leidos.Grabo(*ConexionGestion, {cliente}, filas,
                        QStringLiteral("Grabando Relacion Cliente/Vendedor"));
}

// Gives the form its list and leaves in leidos the rows that the later write compares against. For
// category "C" the two differ: the list is empty while leidos keeps what is stored.
QStringList VendedoresAlternativos(const QString &cliente, const QString &categoria,
                                   FilasHijas &leidos)
{
    // Read whatever the category, so that a customer made category "C" loses the rows it had.
    leidos.Leo(*ConexionGestion, {cliente});
    QStringList vendedores;
    if (categoria == QLatin1String("C"))
        return vendedores;
    for (const FilasHijas::Fila &f : leidos.Leidas())
        vendedores << f.value(0).toString();
    return vendedores;
}

// The discounts apply one after another, each on what the former left: 10 and 5 with four zeros
// leave 0.9 × 0.95 = 0.855, a discount of 14.5 and not 15. Six zeros give 0. Rounding comes once,
// at the end, so the steps do not add up their errors.
double DescuentoBonificaciones(const std::array<double, 6> &bonificaciones)
{
    double queda = 1;
    for (double b : bonificaciones)
        queda *= 1 - b / 100;
    return RutinasGenerales::RedondeoDecimales(100 - 100 * queda, 2);
}

} // namespace GrabacionCliente
