/*
 * Decides whether a supplier record may be saved or deleted, and carries out the database work and
 * its audit. A save takes two calls: Controlo validates the record and fills in its defaults, then
 * Grabo writes it, and Grabo repeats none of those checks. LeoFilas must have loaded the child
 * rows of an existing supplier beforehand, because the writes compare the edited rows with the
 * ones read. Inside the writes, a success flag is passed from step to step, so the first failure
 * skips the rest. The partner functions at the end work purely on a list in memory and show a
 * message when they refuse.
 */
#include "GrabacionProveedor.h"

#include "ArchivoEmpresas.h"
#include "Auditoria.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPadrones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelIdentificadores.h"
#include "Transaccion.h"

#include <QDate>

namespace GrabacionProveedor {

namespace {

using Dialogos::Botones;
using Dialogos::Icono;
using Dialogos::Respuesta;

// Only an explicit yes counts as consent; any other answer stops the operation.
bool ContinuoProveedor(const QString &pregunta)
{
    return Dialogos::MsgBox(pregunta, Icono::Pregunta, kTitulo, Botones::SiNo, Respuesta::No) ==
           Respuesta::Si;
}

// Reading by column name lets the checks loop over names, including built ones such as
// JURISDICCION1 to JURISDICCION6. Trimming makes a value of blanks count as missing.
QString TextoProveedor(const ClsProveedo &proveedor, const QString &columna)
{
    return proveedor.Propiedad(columna).toString().trimmed();
}
QString TextoProveedor(const ClsProveedo &proveedor, const char *columna)
{
    return TextoProveedor(proveedor, QString::fromLatin1(columna));
}

// The required fields, in the order the user is sent to them.
std::optional<Foco> FaltaDato(const ClsProveedo &proveedor, const Datos &datos)
{
    if (TextoProveedor(proveedor, "RAZONSOC").isEmpty())
        return Foco{1, Campo::RazonSocial};
    // The tax id is required only when PAIS is blank; with a country set, a supplier may go
    // without one.
    if (TextoProveedor(proveedor, "CUIT").isEmpty() && DatosGenerales.PAIS.trimmed().isEmpty())
        return Foco{1, Campo::Cuit};
    const std::pair<const char *, Campo> requeridos[] = {{"TRANSPORTE", Campo::Transporte},
                                                         {"PROVINCIA", Campo::Provincia},
                                                         {"IMPUESTO", Campo::CodImpuesto},
                                                         {"CODFACT", Campo::CodFactura},
                                                         {"CONDCPA", Campo::CondVenta}};
    for (const auto &[columna, campo] : requeridos)
        if (TextoProveedor(proveedor, columna).isEmpty())
            return Foco{1, campo};
    // The document type can be demanded only when the window offers the combo to choose it.
    if (datos.codigoCuitOfrecido && TextoProveedor(proveedor, "CODIGOCUIT").isEmpty())
        return Foco{1, Campo::CodCuit};
    if (TextoProveedor(proveedor, "SERVICIOS").isEmpty())
        return Foco{1, Campo::Clasificacion};
    // The remaining checks concern fields on tab 2, which the user cannot fill while the
    // withholding frame is closed.
    if (!datos.retencionesHabilitadas)
        return std::nullopt;
    if (TextoProveedor(proveedor, "RETGAN").isEmpty())
        return Foco{2, Campo::Ganancias};
    // A jurisdiction needs its regime, but an empty jurisdiction needs nothing. Columns count from
    // 1 and the focus row from 0: JURISDICCION3 without CODIGOIB3 answers row 2.
    for (int i = 1; i <= 6; ++i)
        if (!TextoProveedor(proveedor, QStringLiteral("JURISDICCION") + QString::number(i))
                 .isEmpty() &&
            TextoProveedor(proveedor, QStringLiteral("CODIGOIB") + QString::number(i)).isEmpty())
            return Foco{2, Campo::RegimenIB, i - 1};
    return std::nullopt;
}

bool HayFilaProveedor(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, *ConexionGestion) != 0;
}

// A tax code may change only while the supplier has no voucher.
bool CodigoImpuestos(const ClsProveedo &proveedor, const Datos &datos)
{
    // Compared with the code shown when the supplier was read, so an unchanged code passes without
    // querying the vouchers.
    if (TextoProveedor(proveedor, "IMPUESTO") == datos.impuestoMostrado.trimmed())
        return true;
    if (!HayFilaProveedor(QStringLiteral("SELECT PROVEEDOR FROM CTAPROCOMP WHERE PROVEEDOR = ?"),
                          {RutinasBaseDatos::ValorTexto(TextoProveedor(proveedor, "NUMERO"))}))
        return true;
    Dialogos::MsgBox(QStringLiteral("El Proveedor tiene Movimientos en Cuenta Corriente, No puede "
                                    "modificar el Código de Impuesto.Si el Proveedor cambio la "
                                    "condición impositiva ingrese un nuevo Proveedor con la nueva "
                                    "condición."),
                     Icono::Informacion, kTitulo);
    return false;
}

// Another supplier with the same tax id, as typed and then by its digits alone, each match
// confirmed by the user.
bool CuitLibre(const QString &numero, const QString &cuit)
{
    // If the id is typed as 12-345 and its digits are 12345, both forms are searched, because
    // other suppliers may have been stored either way. An id typed as digits alone is searched
    // once.
    QStringList buscados{cuit};
    const QString digitos = RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS);
    if (digitos != cuit)
        buscados << digitos;
    const QString palabra =
        EtiquetaIdTributaria.isEmpty() ? QStringLiteral("C.U.I.T.") : EtiquetaIdTributaria;
    for (const QString &buscado : buscados) {
        Recordset rst;
        // The supplier's own number is excluded, otherwise modifying one would report its own tax
        // id as a duplicate.
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT NUMERO,RAZONSOC FROM PROVEEDO WHERE CUIT=? AND NUMERO<>?"),
            {RutinasBaseDatos::ValorTexto(buscado), RutinasBaseDatos::ValorTexto(numero)}, 3, 3,
            *ConexionGestion);
        // Each holder found is put to the user separately, and the first refusal ends the check,
        // leaving later matches unasked.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (!ContinuoProveedor(palabra + QStringLiteral(" existente en el proveedor\n") +
                                   rst.Texto(QStringLiteral("NUMERO")).trimmed() +
                                   QLatin1Char(' ') +
                                   rst.Texto(QStringLiteral("RAZONSOC")).trimmed() +
                                   QStringLiteral("\n\nDesea Continuar?")))
                return false;
    }
    return true;
}

void AuditoProveedor(const QString &operacion, const QString &clave, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), operacion, clave, detalles,
                                  QStringLiteral("PROVEEDO"));
}

} // namespace

void LeoFilas(const QString &numero, Datos &datos)
{
    // Each call fills both the editable rows and the record of what was read; the two must come
    // from the same read, since Grabo compares them to find the user's changes.
    RutinasDorsel::LeoMailsCliProv(numero, datos.mails, datos.mailsLeidos);
    RutinasDorsel::LeoJurisdiccionesPercepcion(numero, datos.provincias, datos.provinciasLeidas);
    RutinasDorsel::LeoIntegrantesSociedad(numero, datos.integrantes, datos.integrantesLeidos);
}

// Accented letters, Ñ, digits and spaces are skipped, not converted, and punctuation in the tax id
// counts as a character. "Ñandú Sur" with 12-34567-8 gives ANDS from the name and 567 from the id,
// so ANDS567. A name with fewer than four usable letters gives a shorter number.
QString NumeroVune(const QString &razonSocial, const QString &cuit)
{
    const QString tipeado = cuit.trimmed();
    if (tipeado.size() < 5)
        return {};
    QString letras;
    for (const QChar c : razonSocial.trimmed().toUpper())
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && letras.size() < 4)
            letras += c;
    return letras + tipeado.mid(tipeado.size() - 5, 3);
}

std::optional<Foco> Controlo(ClsProveedo &proveedor, const Datos &datos)
{
    // The number comes first because later steps compare with it, search by it or test its prefix.
    const QString numero = TextoProveedor(proveedor, "NUMERO");
    if (numero.isEmpty())
        return Foco{1, Campo::Numero};
    if (const auto falta = FaltaDato(proveedor, datos))
        return falta;
    const bool nuevo = datos.modo == QLatin1String("N");
    const QString cuit = TextoProveedor(proveedor, "CUIT");
    // Only a new supplier goes through this check; one being modified has its tax code checked
    // instead.
    if (nuevo && !RutinasDorsel::ControloPadronEmbargos(
                     cuit, QDate::currentDate(), DirectorioEmpresaActual, DirectorioEmpresas))
        return Foco{1, Campo::Numero};
    if (!nuevo && !CodigoImpuestos(proveedor, datos))
        return Foco{1, Campo::CodImpuesto};
    if (DatosGenerales.NMOD == QLatin1String("VUNE")) {
        const QString esperado = NumeroVune(TextoProveedor(proveedor, "RAZONSOC"), cuit);
        // An empty expected number is refused explicitly, as it means the tax id was too short to
        // build one.
        if (esperado.isEmpty() || numero != esperado) {
            Dialogos::MsgBox(QStringLiteral("El código del proveedor no es el correcto. Deberia "
                                            "ser ") +
                                 esperado,
                             Icono::Exclamacion, kTitulo);
            return Foco{1, Campo::Numero};
        }
    }
    const QString digitos = RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS);
    const QString tipoDocumento = TextoProveedor(proveedor, "CODIGOCUIT");
    // The check digit is tested only for document types 80 and 86, and only a result of 2 refuses.
    // Other types go on with whatever id was typed.
    if ((tipoDocumento == QLatin1String("80") || tipoDocumento == QLatin1String("86")) &&
        RutinasSarvel::ValidoDigitoCuit(digitos, DatosGenerales.PAIS) == 2)
        return Foco{1, Campo::Cuit};
    // An id without digits is not searched for, so suppliers with no tax id do not match one
    // another.
    if (!digitos.isEmpty() && !CuitLibre(numero, cuit))
        return Foco{1, Campo::Cuit};
    const QString forma = TextoProveedor(proveedor, "CALCPIBPR");
    if (RutinasSarvel::ValidoNumeroIIBB(QStringLiteral("P"), TextoProveedor(proveedor, "IGRBRT"),
                                        forma, DatosGenerales.PAIS) == 2)
        return Foco{1, Campo::IngrBrutos};
    // The provinces matter only when a calculation form other than N is set. The situation check
    // runs only if the coefficients pass, so at most one of the two refuses.
    if (!forma.isEmpty() && forma != QLatin1String("N") &&
        (!RutinasDorsel::ControloCoeficientesPercepcion(datos.provincias) ||
         !RutinasDorsel::ControloSituacionProvincias(datos.provincias)))
        return Foco{4, Campo::Provincias};
    if (nuevo && proveedor.Existe(numero, true))
        return Foco{1, Campo::Numero};

    // The record is changed only from here on, after every check has passed; the refusals above
    // return without reaching these assignments.
    if (numero.startsWith(QLatin1String("99"))) {
        proveedor.setCai({});
        proveedor.setVTOCAI({});
    }
    // The first item of the calculation forms.
    if (forma.isEmpty())
        proveedor.setCALCPIBPR(QStringLiteral("N"));
    return std::nullopt;
}

GrabacionRegistro::Resultado Grabo(ClsProveedo &proveedor, Datos &datos)
{
    const bool nuevo = datos.modo == QLatin1String("N");
    const QString numero = TextoProveedor(proveedor, "NUMERO");
    // The audit text is the record's changes as the user made them, taken before the write
    // makes them the record's own.
    const QString diferencias = proveedor.Diferencias();
    // A new supplier has no rows on file, so rows remembered from an earlier read must not serve
    // as the basis for comparison, or rows that have to be inserted could pass for unchanged.
    if (nuevo)
        for (FilasHijas *f :
             {&datos.mailsLeidos, &datos.provinciasLeidas, &datos.integrantesLeidos})
            f->Olvido();

    GrabacionRegistro grabacion(*ConexionGestion, QStringLiteral("el Proveedor ") + numero,
                                kTitulo);
    // The record and the three sets of rows are registered before the first write, since the state
    // to go back to after a failure is the one they have now.
    grabacion.Sigo(proveedor);
    for (FilasHijas *f : {&datos.mailsLeidos, &datos.provinciasLeidas, &datos.integrantesLeidos})
        grabacion.Sigo(*f);
    bool bien =
        grabacion.Iniciada() && proveedor.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    // The supplier's modification date is stamped whenever any of its child rows were edited, as
    // those writes go to other tables.
    if (bien && !nuevo &&
        (datos.mailsEditados || datos.provinciasEditadas || datos.integrantesEditados))
        bien = proveedor.ActualizarFechaUltModificacion(numero);
    // A new supplier writes all three sets whatever the flags say; a modified one writes only
    // those marked as edited. The supplier itself goes first, so the child rows never precede
    // their owner.
    if (bien && (nuevo || datos.mailsEditados))
        bien = RutinasDorsel::GraboMailsCliProv(numero, datos.mails, datos.mailsLeidos);
    // The calculation form is read from the record here, so Controlo must already have replaced an
    // empty one with N.
    if (bien && (nuevo || datos.provinciasEditadas))
        bien = RutinasDorsel::GraboJurisdiccionesPercepcion(numero, datos.provincias,
                                                            TextoProveedor(proveedor, "CALCPIBPR"),
                                                            datos.provinciasLeidas);
    if (bien && (nuevo || datos.integrantesEditados))
        bien = RutinasDorsel::GraboIntegrantesSociedad(numero, datos.integrantes,
                                                       datos.integrantesLeidos);
    // Called on success and failure alike: the flag tells it how to close the transaction, and its
    // result, not the flag, decides whether the supplier counts as saved.
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(bien);
    if (!resultado) {
        // A conflict with another workstation gets no second message here; the result tells the
        // caller which case it was.
        if (!resultado.porOtroPuesto())
            Dialogos::MsgBox(QStringLiteral("No se grabó el Proveedor ") + numero +
                                 QStringLiteral(": se descartaron todos sus cambios."),
                             Icono::Exclamacion, kTitulo);
        return resultado;
    }
    // Reached only after a successful close, so a save that was discarded leaves no audit row. The
    // mode itself is the operation code.
    AuditoProveedor(datos.modo, numero, diferencias);
    return resultado;
}

bool Elimino(ClsProveedo &proveedor, const QString &numero)
{
    // Checked before asking, so the user is not asked to confirm a deletion that would be refused
    // anyway.
    if (!proveedor.Leer(numero, true) || !proveedor.VerificarEliminacion(numero, true))
        return false;
    if (!ContinuoProveedor(QStringLiteral("Está seguro que desea eliminar el Proveedor\n") +
                           proveedor.NUMERO() + QLatin1Char(' ') + proveedor.RAZONSOC()))
        return false;
    // Checked again once the tables that may name the supplier are held, so that no other
    // workstation posts a voucher, an order, a withholding or a partnership of it between the
    // check and the deletion.
    Transaccion transaccion(*ConexionGestion);
    // The order is essential: the tables are held inside the transaction, the check is repeated
    // while they are held, and only then comes the deletion. Any step that fails returns before
    // the commit and before the audit.
    if (!transaccion.Iniciada() ||
        !RutinasBaseDatos::SostengoTablas(*ConexionGestion,
                                          {QStringLiteral("CTAPRO"), QStringLiteral("OCCABEZA"),
                                           QStringLiteral("OPCABEZA"), QStringLiteral("RETENCIO"),
                                           QStringLiteral("OIITEMS"), QStringLiteral("PROVPARSOC")},
                                          kTitulo) ||
        !proveedor.VerificarEliminacion(numero, true) || !proveedor.Eliminar(numero) ||
        !transaccion.commit())
        return false;
    AuditoProveedor(QStringLiteral("E"), numero, {});
    return true;
}

void AuditoRenumeracion(const QString &anterior, const QString &nuevo)
{
    // The row is filed under the old number, with the new one as its details, so the supplier's
    // earlier audit rows and the renumbering share a key.
    AuditoProveedor(QStringLiteral("U"), anterior.trimmed(), nuevo.trimmed());
}

namespace Integrantes {

bool Admito(const QString &sociedad, const RutinasDorsel::IntegrantesSociedad &lista, int fila,
            const QString &integrante, const QString &titulo)
{
    const QString codigo = integrante.trimmed();
    // A blank partnership number turns this comparison off and leaves only the duplicate check.
    if (!sociedad.trimmed().isEmpty() && codigo == sociedad.trimmed()) {
        Dialogos::MsgBox(QStringLiteral("El proveedor no puede ser integrante de sí mismo."),
                         Icono::Exclamacion, titulo);
        return false;
    }
    // The row being edited is skipped, so the same member can be applied again with a different
    // share. A blank code would match any other blank row, so callers should pass one already
    // resolved.
    for (qsizetype f = 0; f < lista.size(); ++f)
        if (f != fila && lista.at(f)[0].trimmed() == codigo) {
            Dialogos::MsgBox(QStringLiteral("El integrante ya existe."), Icono::Exclamacion,
                             titulo);
            return false;
        }
    return true;
}

double Total(const RutinasDorsel::IntegrantesSociedad &lista)
{
    double total = 0;
    for (const auto &fila : lista) {
        // Blank, zero and negative shares add nothing: 50, blank, -10 and 25.5 give 75.5.
        const double participacion = RutinasGenerales::ConviertoNumero(fila[2]);
        if (participacion > 0)
            total += participacion;
    }
    return RutinasGenerales::RedondeoDecimales(total, 2);
}

bool Acepto(const RutinasDorsel::IntegrantesSociedad &lista, const QString &titulo)
{
    // Without any member there is nothing to share out, so an emptied list is accepted with a
    // total of 0. One member is enough to demand the full 100: 33.33 twice gives 6666 hundredths
    // and is refused.
    bool conIntegrantes = false;
    for (const auto &fila : lista)
        conIntegrantes = conIntegrantes || !fila[0].trimmed().isEmpty();
    // Compared in hundredths, as the shares are kept, so that 33.33 + 33.33 + 33.34 is 100.
    if (!conIntegrantes || qRound64(Total(lista) * 100) == 10000)
        return true;
    Dialogos::MsgBox(QStringLiteral("El total de las participaciones no es 100%."),
                     Icono::Exclamacion, titulo);
    return false;
}

} // namespace Integrantes

} // namespace GrabacionProveedor
