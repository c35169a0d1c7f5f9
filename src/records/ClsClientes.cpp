/*
 * Supplies the customer record with its column table and the customer-specific operations that the
 * generic record base does not have. columnasClientes() describes the columns once, the
 * constructor hands that list to RegistroAuditado, and the typed properties of the class then
 * reach the values by position in it. The search finds a customer number through another code and
 * leaves the loading to Leer. The deletion check and the deletion are separate calls: Eliminar
 * does not run VerificarEliminacion, so a caller that wants the check makes it first. Statements
 * run on the connection the record holds.
 */
#include "ClsClientes.h"

#include "ClsEmailsclte.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

// The order of this list is a contract with the class: each accessor passes a zero-based position
// into it. MONEMISION, for example, is entry 28 and MonEmision() calls textoDe(28). Inserting or
// removing an entry in the middle shifts every later one, and the accessors would still compile
// while reading a neighbour's value. A new column therefore goes at the end, or all the later
// positions change with it, including the 49 given to RegistroAuditado.
std::vector<RegistroBase::Columna> columnasClientes()
{
    using Auditoria = RegistroBase::Auditoria;
    using Tipo = RegistroBase::Tipo;
    // The entry's type has to agree with the accessor: Simple is read with toFloat, Doble with
    // numeroDe, Fecha with fechaDe, and entries without a type with textoDe. Members are named in
    // their declaration order, as C++ designated initializers require, so .tipo comes before
    // .instalacion and .auditoria. Only NUMERO is marked as key, which is why one number is enough
    // to read or delete a customer. The KURVELBON entries stay in the list on every installation,
    // so positions are the same everywhere.
    return {
        {.nombre = QStringLiteral("NUMERO"), .clave = true},
        {.nombre = QStringLiteral("RAZONSOC")},
        {.nombre = QStringLiteral("DIRECCION")},
        {.nombre = QStringLiteral("LOCALIDAD")},
        {.nombre = QStringLiteral("CODPOSTAL")},
        {.nombre = QStringLiteral("PROVINCIA")},
        {.nombre = QStringLiteral("PAIS")},
        {.nombre = QStringLiteral("IMPUESTO")},
        {.nombre = QStringLiteral("CUIT")},
        {.nombre = QStringLiteral("IGRBRT")},
        {.nombre = QStringLiteral("TELEFONOS")},
        {.nombre = QStringLiteral("DESCUENTO"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("CODFACT")},
        {.nombre = QStringLiteral("CONDVTA")},
        {.nombre = QStringLiteral("TRANSPORTE")},
        {.nombre = QStringLiteral("FECULTVTA"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("IMPUTACML")},
        {.nombre = QStringLiteral("IMPUTACME")},
        {.nombre = QStringLiteral("AGRUPA")},
        {.nombre = QStringLiteral("CONSTANCIA"), .porDefecto = QStringLiteral("0")},
        {.nombre = QStringLiteral("DOMENTREGA")},
        {.nombre = QStringLiteral("CONTACTO")},
        {.nombre = QStringLiteral("COBRANZAS")},
        {.nombre = QStringLiteral("FECCREDITO"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("IMPCREDITO"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("VENDEDOR")},
        {.nombre = QStringLiteral("FECINHAB"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("LISTAPREC")},
        {.nombre = QStringLiteral("MONEMISION"), .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("COPIASFACT"), .porDefecto = QStringLiteral("1")},
        {.nombre = QStringLiteral("COPIASREM"), .porDefecto = QStringLiteral("1")},
        {.nombre = QStringLiteral("CCOSTOSML")},
        {.nombre = QStringLiteral("CCOSTOSME")},
        {.nombre = QStringLiteral("COBRADOR")},
        {.nombre = QStringLiteral("COBASIGNADO")},
        {.nombre = QStringLiteral("LUGARCOB")},
        {.nombre = QStringLiteral("LLAMADOS")},
        {.nombre = QStringLiteral("IVALIBERAD"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GENERAEST"), .porDefecto = QStringLiteral("S")},
        {.nombre = QStringLiteral("FACTURABLE"), .porDefecto = QStringLiteral("S")},
        {.nombre = QStringLiteral("CODIGOCUIT")},
        {.nombre = QStringLiteral("CALCPIBPR"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("NUMCTACTE")},
        {.nombre = QStringLiteral("AUXILIAR1")},
        {.nombre = QStringLiteral("AUXILIAR2")},
        {.nombre = QStringLiteral("AUXILIAR3")},
        {.nombre = QStringLiteral("AUXILIAR4")},
        {.nombre = QStringLiteral("EMAIL")},
        {.nombre = QStringLiteral("WEB")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMOD"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMOD")},
        {.nombre = QStringLiteral("CUENTA")},
        {.nombre = QStringLiteral("GENERAFC"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("AGENTERET"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("DIFCAMBIO"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("PERCEPIVA"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("FECVTOIVA"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("FECPROXLLAM"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("FECCOBRANZA"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("ANEGOCIOML")},
        {.nombre = QStringLiteral("ANEGOCIOME")},
        {.nombre = QStringLiteral("IMPUTACRML")},
        {.nombre = QStringLiteral("IMPUTACRME")},
        {.nombre = QStringLiteral("CCOSTOSRML")},
        {.nombre = QStringLiteral("CCOSTOSRME")},
        {.nombre = QStringLiteral("ANEGOCIORML")},
        {.nombre = QStringLiteral("ANEGOCIORME")},
        {.nombre = QStringLiteral("DIREENT"), .etiqueta = QStringLiteral("DIRECCION ENTREGA")},
        {.nombre = QStringLiteral("LOCENT"), .etiqueta = QStringLiteral("LOCALIDAD ENTREGA")},
        {.nombre = QStringLiteral("CPOENT"), .etiqueta = QStringLiteral("CODPOSTAL ENTREGA")},
        {.nombre = QStringLiteral("PROENT"), .etiqueta = QStringLiteral("PROVINCIA ENTREGA")},
        {.nombre = QStringLiteral("CONFENT"),
         .porDefecto = QStringLiteral("N"),
         .etiqueta = QStringLiteral("CONFIRMA ENTREGA")},
        {.nombre = QStringLiteral("CODOTRSIS")},
        {.nombre = QStringLiteral("CATEGORIA"), .porDefecto = QStringLiteral("C")},
        {.nombre = QStringLiteral("CLAVEPERSONAL"), .auditoria = Auditoria::SoloEtiqueta},
        {.nombre = QStringLiteral("CODPAIS")},
        {.nombre = QStringLiteral("PAISENT")},
        {.nombre = QStringLiteral("TIPOEXPORTACION"), .porDefecto = QStringLiteral("1")},
        {.nombre = QStringLiteral("IDIOMACOMP"), .porDefecto = QStringLiteral("E")},
        {.nombre = QStringLiteral("MONEDAEXPORTACION"), .porDefecto = QStringLiteral("DOL")},
        {.nombre = QStringLiteral("INCOTERMS"), .porDefecto = QStringLiteral("FOB")},
        {.nombre = QStringLiteral("IDTRIBUTARIA1"), .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("IDTRIBUTARIA2"), .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON01"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON02"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON03"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON04"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON05"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
        {.nombre = QStringLiteral("KURVELBON06"),
         .tipo = Tipo::Simple,
         .instalacion = QStringLiteral("KURV"),
         .auditoria = Auditoria::Fuera},
    };
}

} // namespace

// The column list is built anew for each instance. "Cliente" is the singular name given to the
// base beside the table name.
ClsClientes::ClsClientes()
    : RegistroAuditado(QStringLiteral("CLIENTES"), QStringLiteral("Cliente"), columnasClientes())
{
}

// Tries one column at a time and stops at the first that gives a row, so the order of the columns
// is the priority. A text that is one customer's CUIT and another's CODOTRSIS loads the first of
// them. Once a row is found the result is whatever Leer answers; the remaining columns are not
// tried even if that read fails.
bool ClsClientes::Buscar(const QString &texto)
{
    const QVariantList valores{RutinasBaseDatos::ValorTexto(texto)};
    // A column name cannot be a bound parameter, so it is joined into the statement from this
    // fixed list, while the text searched for is always bound to the placeholder.
    for (const char *columna : {"IGRBRT", "CUIT", "CODOTRSIS"}) {
        Recordset rst;
        if (abro(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE ") + QLatin1String(columna) +
                     QStringLiteral(" = ?"),
                 &valores, Titulo(Operacion::Leer), rst))
            return Leer(rst.Texto(QStringLiteral("NUMERO")).trimmed());
    }
    // Reached only when none of the three queries gave a row; Leer has not been called then.
    return false;
}

bool ClsClientes::VerificarEliminacion(const QString &IDNumero, bool MensajeEliminacion)
{
    // Resolves the argument to the key to use, a blank one standing for the current customer. The
    // same resolved key serves the queries and the message, so both speak of one customer.
    const QString clave = clavesEfectivas({IDNumero}).value(0);
    const QVariant cliente = RutinasBaseDatos::ValorTexto(clave);
    // Orders and delivery notes share the table PDCABEZA and differ in TIPO, "P" or "R", so one
    // statement serves twice with different values.
    const QString pedidos =
        QStringLiteral("SELECT CLIENTE FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ?");
    // Each check is a query, its values and the text for when it finds a row. The texts begin with
    // a space because they continue the subject passed last, "Cliente " and the number.
    return NadaImpide(
        {{QStringLiteral("SELECT CLIENTE FROM CTACLI WHERE CLIENTE = ?"),
          {cliente},
          QStringLiteral(" Con Movimientos en Cuenta Corriente. No puede ser Eliminado.")},
         {pedidos,
          {QStringLiteral("P"), cliente},
          QStringLiteral(" Con Pedidos. No puede ser Eliminado.")},
         {pedidos,
          {QStringLiteral("R"), cliente},
          QStringLiteral(" Con Remitos. No puede ser Eliminado.")}},
        MensajeEliminacion, QStringLiteral("Cliente ") + clave);
}

// Opens no transaction and rolls nothing back: when a step fails, the rows deleted by earlier
// steps are restored only if the caller has a transaction to undo.
bool ClsClientes::Eliminar(const QString &IDNumero)
{
    const QString clave = clavesEfectivas({IDNumero}).value(0);
    const QVariant cliente = RutinasBaseDatos::ValorTexto(clave);
    const QString borro = ConexionActiva()->DeleteFrom + QLatin1Char(' ');
    struct Paso
    {
        QString sentencia;
        QVariantList valores;
        const char *titulo;
    };
    // DESCRIPCIONES needs TIPO "C" as well as the number, because CLIPROV holds customers and
    // suppliers alike; without it, a supplier with the same number would lose its descriptions.
    const Paso pasos[] = {
        {borro + QStringLiteral("EMAILSCLTE WHERE CLIENTE = ?"),
         {cliente},
         "Eliminando Emails Cliente"},
        {borro + QStringLiteral("DESCRIPCIONES WHERE TIPO = ? AND CLIPROV = ?"),
         {QStringLiteral("C"), cliente},
         "Eliminando Descripciones"},
        {borro + QStringLiteral("LISTAS WHERE CLIENTE = ?"), {cliente}, "Eliminando Listas"},
        {borro + QStringLiteral("CLTESPERCEP WHERE CLIENTE = ?"),
         {cliente},
         "Eliminando Percepciones"}};
    for (const Paso &p : pasos)
        if (!ejecuto(p.sentencia, p.valores, QString::fromUtf8(p.titulo)))
            return false;
    // The customer's own row goes last, so a failure in a dependent table leaves the customer in
    // place. It takes the key resolved above, not the raw argument, which may be blank.
    return EliminarPorClave({clave});
}

// Uses the number held in memory, so a customer must have been read or its number set beforehand.
// The helper record gets this record's connection, so that its query runs on the same one and
// within any transaction open there.
QString ClsClientes::LeerEmail(const QString &tipo)
{
    ClsEmailsclte emails;
    emails.setConexionActiva(*ConexionActiva());
    return emails.LeerEmail(NUMERO(), tipo);
}
