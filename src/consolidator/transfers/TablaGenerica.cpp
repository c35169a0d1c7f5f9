/*
 * Moves one table, named at run time, between the company and the intermediate database. On
 * export, Corro applies Rechazo, finds the catalog's spelling, opens the rows read-only and passes
 * each to CopioFila. On import, Rechazo has to run before Paso, because it learns the key that
 * Paso orders by and Importo searches with. That key is kept as two lists, the file's names and
 * the company's, matched position by position. Names cannot be bound as parameters, so they are
 * checked against the catalog or quoted, while key values are bound.
 */
#include "TablaGenerica.h"

#include "ActualizacionArticulos.h"
#include "Auditoria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "Dialogos.h"
#include "LecturaSegura.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "Sistema.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

namespace Consolidador::TablaGenerica {

namespace {

const QString kTituloGeneracion = QStringLiteral("Generación de Tabla Generica");
const QString kTitulo = QStringLiteral("Tabla Generica");

// The users' locks on the consolidator's steps; the export of this step is the fifteenth, and
// the user it bars may not type a condition either.
const QString kFormaOpciones = QStringLiteral("CS");
// Counted from zero, so 14 is the fifteenth letter of the lock string; only an "S" there bars the
// user.
constexpr int kPosicionGeneracion = 14;

bool EsIdentificadorSimple(const QString &nombre)
{
    // Only unaccented letters pass: "AÑO" is refused, as is "2TABLA". The expression is static so
    // that it is built once.
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return forma.match(nombre).hasMatch();
}

// The day a date key stands for: its value taken to the nearest whole day.
QDate DiaMasCercano(const QVariant &valor)
{
    // Noon is the turning point: 05/03 11:59 stays on 05/03, and 05/03 12:00 becomes 06/03.
    const QDateTime momento = valor.toDateTime();
    return momento.time() >= QTime(12, 0) ? momento.date().addDays(1) : momento.date();
}

// The name alone decides, in either case and without looking at the column's type. The listing and
// the import's search both rely on this test, so a change here affects both.
bool EsClaveFecha(const QString &columna)
{
    return columna.toUpper().startsWith(QLatin1String("FEC"));
}

QString TextoClave(const Recordset &fila, const QString &columna)
{
    const QVariant valor = fila.Fields(columna);
    // A null date skips the formatting and comes out as empty text.
    if (EsClaveFecha(columna) && !valor.isNull())
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString().trimmed();
}

} // namespace

QString TablaDeEmpresa(clsConexion &cn, const QString &nombre, bool vistas)
{
    const QString buscada = nombre.trimmed();
    if (!EsIdentificadorSimple(buscada))
        return {};
    const QStringList tablas = cn.Tablas(vistas);
    const auto hallada = std::find_if(tablas.begin(), tablas.end(), [&](const QString &t) {
        return t.compare(buscada, Qt::CaseInsensitive) == 0;
    });
    // The catalog's spelling is tested again because it, and not the name asked for, is what
    // callers put into their statements.
    return hallada == tablas.end() || !EsIdentificadorSimple(*hallada) ? QString() : *hallada;
}

bool Reservada(const QString &tabla)
{
    static const QStringList propias = {QStringLiteral("TABLAS"), QStringLiteral("AUDITA"),
                                        QStringLiteral("TRASPASOS")};
    const QString nombre = tabla.trimmed().toUpper();
    return propias.contains(nombre) || nombre.startsWith(QLatin1String("SQLITE_"));
}

// For example, A"B becomes "A""B", so a quote inside the name cannot end the identifier early.
QString Identificador(const QString &nombre)
{
    return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

int Porcentaje(int hechas, int total)
{
    if (total <= 0)
        return 0;
    // The product is taken in 64 bits because a count above some 21 million times 100 would
    // overflow an int. The division drops the fraction, so 1 of 3 gives 33.
    return int(std::min<qint64>(100, qint64(hechas) * 100 / total));
}

QString Avance(int hechas, int total)
{
    return QString::number(hechas) + QStringLiteral(" de ") + QString::number(total) +
           QStringLiteral(" Registros");
}

QString Generacion::Rechazo(const QString &tabla, const QString &condicion)
{
    if (TablaDeEmpresa(*ConexionGestion, tabla, true).isEmpty())
        return QStringLiteral("La tabla ") + tabla.trimmed() +
               QStringLiteral(" no existe en la empresa.");
    // The test looks at the raw text, so a semicolon inside a quoted value is refused too.
    if (condicion.contains(QLatin1Char(';')))
        return QStringLiteral("La condición de selección debe ser parte de una sola sentencia: "
                              "no puede contener \";\".");
    // The user's locks are read only when a condition was typed; a whole-table export does not
    // depend on them.
    if (!condicion.trimmed().isEmpty()) {
        QString usuario;
        const QString bloqueos =
            RutinasDorsel::LeoOpcionesUsuario(usuario, kFormaOpciones, PerfilUsuario);
        if (bloqueos.mid(kPosicionGeneracion, 1) == QLatin1String("S"))
            return QStringLiteral("El usuario no tiene permitido escribir una condición de "
                                  "selección.");
    }
    return {};
}

PasoExportacion::Fin Generacion::Corro(PasoExportacion &paso, const QString &tabla,
                                       const QString &condicion)
{
    // Cleared before the refusals, so that Copiadas gives 0 after a run that never started.
    m_copiadas = 0;
    if (progreso)
        progreso(0, {});
    if (const QString rechazo = Rechazo(tabla, condicion); !rechazo.isEmpty()) {
        Dialogos::MsgBox(rechazo, Dialogos::Icono::Exclamacion, kTituloGeneracion);
        Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido"), Dialogos::Icono::Exclamacion,
                         kTituloGeneracion);
        return PasoExportacion::Fin::Interrumpido;
    }
    // Two spellings are kept: the catalog's own to read from the company, and the upper-case one
    // for the intermediate table and the audit entry.
    const QString empresa = TablaDeEmpresa(*ConexionGestion, tabla, true);
    m_tabla = empresa.toUpper();
    return paso.CorroDocumentos({m_tabla}, m_tabla, [&] {
        clsConexion &cn = *ConexionGestion;
        const QString texto = condicion.trimmed();
        // What was typed is kept with who ran it, whether or not the database takes it.
        if (!texto.isEmpty())
            RutinasSarvel::GraboAuditoria(kFormaOpciones, QStringLiteral("G"), m_tabla, texto,
                                          m_tabla);
        Recordset origen;
        QString error;
        // A condition the database refuses (one that would write among them) has been shown.
        if (LecturaSegura::AbroSoloLectura(
                origen,
                QStringLiteral("SELECT * FROM ") + Identificador(empresa) +
                    (texto.isEmpty() ? QString() : QLatin1Char(' ') + texto),
                cn, error) < 0)
            return false;
        const int total = origen.RecordCount();
        int hechas = 0;
        for (; !origen.Eof(); origen.MoveNext()) {
            // Pending events are handled before Detengo is asked, so a stop pressed during the
            // previous row takes effect before another is copied.
            Sistema::DejoProcesarEventos();
            if (paso.Detengo())
                break;
            if (CopioFila(origen))
                ++m_copiadas;
            // Progress counts the rows tried and m_copiadas only those saved, so the bar reaches
            // 100 even when some were skipped.
            ++hechas;
            if (progreso)
                progreso(Porcentaje(hechas, total), Avance(hechas, total));
        }
        cn.CloseRecordset(origen);
        return true;
    });
}

bool Generacion::CopioFila(Recordset &origen)
{
    clsConexion &cn = *ConexionTemporaria;
    Recordset destino;
    // The condition is never true, so this opens an empty recordset that has the table's columns
    // and serves only for adding. Finding no rows is therefore expected, and Fallo is what tells a
    // real error.
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + m_tabla + QStringLiteral(" WHERE 1=2"),
                          {}, destino, 2, 2, kTitulo) &&
        cn.Fallo())
        return false;
    // Added whatever the file keeps: a key the file already holds is refused by the save, which
    // tells it, and the row is skipped.
    destino.AddNew();
    QString titulo = kTitulo;
    // An empty answer from CopioRegistros is taken as success. The save is tried only after it;
    // otherwise the row just added is cancelled before the recordset is closed.
    const bool copiada = RutinasBaseDatos::CopioRegistros(destino, origen, true).isEmpty();
    const bool grabada = copiada && RutinasBaseDatos::GraboRecordset(destino, false, titulo, cn);
    if (!copiada)
        destino.CancelUpdate();
    cn.CloseRecordset(destino);
    return grabada;
}

Actualizacion::Actualizacion(QString tabla) : m_tabla(std::move(tabla).trimmed().toUpper())
{
}

QString Actualizacion::Rechazo()
{
    // Both lists are filled by appending, so a repeated call would double the key without this.
    m_clave.clear();
    m_claveEmpresa.clear();
    clsConexion &cn = *ConexionGestion;
    // Views are left out because an import writes; the name of a view is answered as a table that
    // does not exist.
    const QString empresa = TablaDeEmpresa(cn, m_tabla, false);
    if (empresa.isEmpty())
        return QStringLiteral("La tabla ") + m_tabla + QStringLiteral(" no existe en la empresa.");
    if (Reservada(empresa))
        return QStringLiteral("La tabla ") + m_tabla +
               QStringLiteral(" no se puede actualizar desde otra empresa.");
    // A table the file lacks is told by the run's own verification.
    if (!ConexionTemporaria->ExisteTabla(m_tabla))
        return {};
    // The key comes from the file's table, not the company's, so each of its columns must then be
    // found in the company's table.
    m_clave = ConexionTemporaria->ClaveDe(m_tabla);
    // Without a key every row of the file would meet the company's first row.
    if (m_clave.isEmpty())
        return QStringLiteral("La tabla ") + m_tabla + QStringLiteral(" no tiene clave primaria.");
    const QSqlRecord columnas = cn.ConexionActiva().record(empresa);
    for (const QString &columna : std::as_const(m_clave)) {
        QString hallada;
        for (int i = 0; i < columnas.count() && hallada.isEmpty(); ++i)
            if (columnas.fieldName(i).compare(columna, Qt::CaseInsensitive) == 0)
                hallada = columnas.fieldName(i);
        if (hallada.isEmpty())
            return QStringLiteral("La tabla ") + m_tabla +
                   QStringLiteral(" de la empresa no tiene la columna ") + columna.toUpper() +
                   QStringLiteral(" de su clave primaria.");
        // Added in the order of m_clave, so the same index names the same column in both lists.
        // Importo depends on it.
        m_claveEmpresa << hallada;
    }
    return {};
}

PasoImportacion::Paso Actualizacion::Paso()
{
    // The total stays 0 when the table is missing or the count fails, and Porcentaje then gives 0
    // instead of dividing by it.
    m_total = 0;
    QSqlQuery cuenta(ConexionTemporaria->ConexionActiva());
    if (ConexionTemporaria->ExisteTabla(m_tabla) &&
        cuenta.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Identificador(m_tabla)) &&
        cuenta.next())
        m_total = cuenta.value(0).toInt();
    PasoImportacion::Paso paso;
    paso.tablas = {m_tabla};
    paso.principal = m_tabla;
    QStringList orden;
    for (const QString &columna : std::as_const(m_clave))
        orden << Identificador(columna);
    // With no key learnt, the order falls back to the first column, so that it is never left
    // empty.
    paso.orden = orden.isEmpty() ? QStringLiteral("1") : orden.join(QStringLiteral(", "));
    paso.etiqueta0 = [this](const Recordset &fila) {
        QStringList valores;
        for (const QString &columna : std::as_const(m_clave))
            valores << TextoClave(fila, columna);
        return valores.join(QStringLiteral(" - "));
    };
    // The row count lives inside the callback and starts at 0 with each Paso. It goes up for every
    // row, with or without a novelty. The callback also holds this object, which must outlive the
    // step.
    paso.fila = [this, hechas = 0](const Recordset &fila, bool &detengo) mutable {
        const QString novedad = Importo(fila, detengo);
        ++hechas;
        if (progreso)
            progreso(Porcentaje(hechas, m_total), Avance(hechas, m_total));
        return novedad;
    };
    return paso;
}

// Builds the search for the company's row, with names in the company's spelling and values from
// the file. A key of TIPO "A" and FECHA 05/03 08:00 gives "TIPO"=? AND "FECHA">=? AND "FECHA"<?,
// bound to A, 05/03 and 06/03. EscrituraImportada then updates or adds as the two options allow.
QString Actualizacion::Importo(const Recordset &fila, bool &detengo)
{
    QStringList condiciones;
    QVariantList valores;
    for (qsizetype i = 0; i < m_clave.size(); ++i) {
        const QString columna = Identificador(m_claveEmpresa.at(i));
        const QVariant valor = fila.Fields(m_clave.at(i));
        // In SQL an equality with null is never true, so a null needs its own test. It binds no
        // value, which keeps placeholders and values in step.
        if (valor.isNull()) {
            condiciones << columna + QStringLiteral(" IS NULL");
        } else if (EsClaveFecha(m_clave.at(i))) {
            const QDate dia = DiaMasCercano(valor);
            // The range leaves its upper end out, so a company date matches at whatever hour of
            // that day it was stored, and midnight of the next day does not.
            condiciones << columna + QStringLiteral(">=? AND ") + columna + QStringLiteral("<?");
            valores << dia << dia.addDays(1);
        } else {
            condiciones << columna + QStringLiteral("=?");
            valores << valor;
        }
    }
    EscrituraImportada escritura;
    escritura.tabla = m_tabla;
    escritura.titulo = kTitulo;
    escritura.condicion = condiciones.join(QStringLiteral(" AND "));
    escritura.valores = valores;
    return escritura.Importo(fila, Actualizar, Agregar, m_modificados, m_altas, detengo);
}

QString Actualizacion::Cabecera() const
{
    QString cabecera;
    for (const QString &columna : m_clave)
        cabecera += columna.toUpper() + QStringLiteral("   ");
    return cabecera + QStringLiteral("Observaciones");
}

// The same columns in the same order as the cells LineaNovedad fills, with the novelty last; the
// two must change together.
QStringList Actualizacion::Columnas() const
{
    QStringList columnas;
    for (const QString &columna : m_clave)
        columnas << columna.toUpper();
    return columnas << QStringLiteral("Observaciones");
}

QString Actualizacion::LineaNovedad(const Recordset &fila, const QString &novedad,
                                    QStringList &celdas) const
{
    // The list belongs to the caller and may still hold the previous row's cells.
    celdas.clear();
    QString linea;
    for (const QString &columna : m_clave) {
        celdas << TextoClave(fila, columna);
        linea += celdas.last() + QStringLiteral(" - ");
    }
    celdas << novedad;
    return linea + novedad;
}

} // namespace Consolidador::TablaGenerica
