/*
 * Writes intermediate rows into a company table through a general writer, and sets that writer up
 * for articles. Paso hands each row to ActualizacionArticulos::Importo, which fills an
 * EscrituraImportada and calls its Importo; this finds the company row, checks the text widths,
 * copies the fields, saves and commits. When comparison is asked for, copio relies on MismoValor
 * to tell whether a present row changed, and that decides whether it is saved. The article object
 * passes in the options and counters, while the column widths stay in a static table between
 * calls.
 */
#include "ActualizacionArticulos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "Transaccion.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <cmath>

namespace Consolidador {

namespace {

// The intermediate row's values put into the company's, field by field, only where the company
// has the field. With `soloDistintos`, only values that differ; the answer tells whether any
// did. A value the company refuses makes `rechazado` name its field.
bool copio(const Recordset &fila, Recordset &destino, bool soloDistintos,
           const std::function<bool(const QString &)> &omito, QString &rechazado)
{
    bool cambio = false;
    for (int i = 0; i < fila.FieldCount(); ++i) {
        const QString campo = fila.FieldName(i);
        // Fields are matched by name, so the two tables may differ in their columns and in the
        // order of them. An empty `omito` skips nothing.
        if ((omito && omito(campo)) || !destino.TieneCampo(campo))
            continue;
        const QVariant valor = fila.Fields(i);
        if (soloDistintos && ActualizacionArticulos::MismoValor(destino.Fields(campo), valor))
            continue;
        cambio = true;
        // The copy stops at the first refused field with the earlier ones already set in
        // `destino`, so the caller has to cancel the edit.
        if (!destino.setField(campo, valor)) {
            rechazado = campo.toUpper();
            return cambio;
        }
    }
    return cambio;
}

} // namespace

QString EscrituraImportada::TextoDemasiadoAncho(const QString &tabla, const Recordset &fila,
                                                const Recordset &destino)
{
    // A table without a description has no widths to compare with, so its rows pass this check.
    const Esquema::Tabla *t = Esquema::Busco(tabla);
    if (t == nullptr)
        return {};
    // The widths of the table's text columns by upper-case name, told once for the table as
    // described: every row of an import asks them again for each of its columns. Made again
    // whenever the description's columns differ from those they were told for.
    struct Anchos
    {
        std::size_t firma = 0;
        QHash<QString, int> porNombre;
    };
    // The signature starts from the number of columns and mixes in name, type and width, so
    // widening a column from 40 to 60 makes the stored widths be gathered again.
    std::size_t firma = t->columnas.size();
    for (const Esquema::Columna &c : t->columnas)
        firma = qHashMulti(firma, c.nombre, int(c.tipo), c.largo);
    static QHash<QString, Anchos> anchos;
    Anchos &a = anchos[t->nombre];
    // An empty map means a table not seen yet, or one without text columns, for which gathering
    // again costs little.
    if (a.porNombre.isEmpty() || a.firma != firma) {
        a.porNombre.clear();
        for (const Esquema::Columna &c : t->columnas)
            if (c.tipo == Esquema::Tipo::Texto && c.largo > 0)
                a.porNombre.insert(c.nombre.toUpper(), c.largo);
        a.firma = firma;
    }
    for (int i = 0; i < fila.FieldCount(); ++i) {
        const QVariant valor = fila.Fields(i);
        if (valor.isNull())
            continue;
        const QString campo = fila.FieldName(i);
        // A column that is not text, or has no width, gives 0 here and goes unchecked.
        const int ancho = a.porNombre.value(campo.toUpper());
        // With a width of 10, a text of 10 UTF-16 units passes and one of 11 is reported. A field
        // the company lacks is ignored, since copio does not write it either.
        if (ancho > 0 && valor.toString().size() > ancho && destino.TieneCampo(campo))
            return campo.toUpper() + QStringLiteral(" excede ") + QString::number(ancho) +
                   QStringLiteral(" caracteres");
    }
    return {};
}

bool ActualizacionArticulos::EsCostoPromedio(const QString &campo)
{
    static const QStringList campos = {QStringLiteral("FECPPBATCH"), QStringLiteral("PPPML"),
                                       QStringLiteral("PPPME"), QStringLiteral("PPPLBATCH"),
                                       QStringLiteral("PPPEBATCH")};
    return campos.contains(campo.toUpper());
}

bool ActualizacionArticulos::MismoValor(const QVariant &empresa, const QVariant &temporaria)
{
    // One empty side against a filled one is a difference: null and 0 are not the same, because 0
    // reads as the text "0".
    const bool vacia = empresa.isNull() || empresa.toString().isEmpty();
    const bool vaciaTemporaria = temporaria.isNull() || temporaria.toString().isEmpty();
    if (vacia || vaciaTemporaria)
        return vacia == vaciaTemporaria;
    // One numeric side is enough, as the other may come as text: 12.5 against "12.50" matches. If
    // either side does not convert, the comparisons further down decide.
    if (RutinasGenerales::EsNumero(empresa) || RutinasGenerales::EsNumero(temporaria)) {
        bool a = false;
        bool b = false;
        const double x = empresa.toDouble(&a);
        const double y = temporaria.toDouble(&b);
        // The tolerance is relative to the larger value: around 1000 a gap of up to 0.000001 is
        // taken as equal, while 0 matches nothing but 0.
        if (a && b)
            return x == y || std::abs(x - y) <= 1e-9 * std::max(std::abs(x), std::abs(y));
    }
    if (empresa.metaType().id() == QMetaType::QDate)
        return empresa.toDate() == temporaria.toDate();
    if (empresa.metaType().id() == QMetaType::QDateTime) {
        QDateTime otra = temporaria.toDateTime();
        // A text the default conversion cannot read gets a second try with a blank between date
        // and time.
        if (!otra.isValid())
            otra =
                QDateTime::fromString(temporaria.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return empresa.toDateTime() == otra;
    }
    return empresa.toString() == temporaria.toString();
}

QString ActualizacionArticulos::Cabecera()
{
    // Padded to the same 60 characters as LineaNovedad, so the heading "Observaciones" and the
    // novelties both begin at column 62.
    return QStringLiteral("Articulo  Descripcion").leftJustified(60) +
           QStringLiteral(" Observaciones");
}

QString ActualizacionArticulos::LineaNovedad(const Recordset &fila, const QString &novedad,
                                             QStringList &celdas)
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    const QString numero = fila.Texto(QStringLiteral("NUMERO"));
    const QString descripcion = fila.Texto(QStringLiteral("DESCRIP"));
    celdas = {numero.trimmed(), descripcion.trimmed(), novedad};
    // With a LongitudNiveles of 15 the description begins at column 17 and has 44 characters
    // before the cut at 60. A longer number is not cut by its own padding and pushes the
    // description to the right.
    return QString(numero.leftJustified(LongitudNiveles) + QLatin1Char(' ') + descripcion)
               .leftJustified(60, u' ', true) +
           QLatin1Char(' ') + novedad;
}

PasoImportacion::Paso ActualizacionArticulos::Paso()
{
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("ARTICULO")};
    paso.principal = QStringLiteral("ARTICULO");
    paso.orden = QStringLiteral("NUMERO");
    paso.etiqueta0 = [](const Recordset &r) { return r.Texto(QStringLiteral("NUMERO")).trimmed(); };
    paso.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("DESCRIP")).trimmed();
    };
    // The function holds `this`, so the object has to outlive the step that calls it.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionArticulos::Importo(const Recordset &fila, bool &detengo)
{
    EscrituraImportada escritura;
    escritura.tabla = QStringLiteral("ARTICULO");
    escritura.titulo = QStringLiteral("Articulos");
    escritura.condicion = QStringLiteral("NUMERO=?");
    escritura.valores = {fila.Texto(QStringLiteral("NUMERO")).trimmed()};
    escritura.comparo = true;
    escritura.omito = &EsCostoPromedio;
    // `omito` keeps the file's average costs out, so a new article starts with them at zero and
    // without their date.
    escritura.alAgregar = [](Recordset &nueva) {
        nueva.setField(QStringLiteral("FECPPBATCH"), QVariant());
        for (const char *campo : {"PPPML", "PPPME", "PPPLBATCH", "PPPEBATCH"})
            nueva.setField(QString::fromLatin1(campo), 0);
    };
    return escritura.Importo(fila, Actualizar, Agregar, m_modificados, m_altas, detengo);
}

QString EscrituraImportada::Importo(const Recordset &fila, bool actualizar, bool agregar,
                                    int &modificados, int &altas, bool &detengo) const
{
    clsConexion &cn = *ConexionGestion;
    QString motivo;
    QString novedad;
    bool escrita = false;
    // The function answers false for a failed attempt and true for a settled row, even when
    // nothing was written; the outcome itself leaves through `motivo`, `novedad` and `escrita`.
    const bool grabada = GraboConReintento(cn, titulo, [&] {
        // Cleared at the start so that a repeated attempt does not inherit the reason or novelty
        // of the one before.
        novedad.clear();
        motivo.clear();
        // Returning before the commit is what undoes a row already saved, as when the companion
        // gives a reason.
        Transaccion transaccion(cn);
        if (!transaccion.Iniciada())
            return false;
        Recordset destino;
        // A false answer counts as a failure only together with Fallo(); otherwise Eof tells
        // whether the row exists.
        if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") +
                                  condicion,
                              valores, destino, 2, 0, titulo) &&
            cn.Fallo())
            return false;
        const bool existe = !destino.Eof();
        // A present row without `actualizar`, or a missing one without `agregar`, ends here with
        // no novelty and no count.
        if (existe ? !actualizar : !agregar)
            return true;
        if (!existe)
            destino.AddNew();
        // A width reason takes precedence over a refused field; with either one the edit is
        // cancelled before any save.
        motivo = TextoDemasiadoAncho(tabla, fila, destino);
        QString rechazado;
        const bool cambio = copio(fila, destino, existe && comparo, omito, rechazado);
        if (motivo.isEmpty() && !rechazado.isEmpty())
            motivo = rechazado + QStringLiteral(" rechazado");
        if (!motivo.isEmpty()) {
            destino.CancelUpdate();
            return true;
        }
        // Without `comparo`, one copied field is enough to make `cambio` true, so a present row is
        // saved even with equal values.
        const bool graba = !existe || cambio;
        if (!graba && !acompanio)
            return true;
        if (graba) {
            // Runs after the copy, so what it sets wins over the values from the file.
            if (!existe && alAgregar)
                alAgregar(destino);
            QString tituloGrabacion = titulo;
            if (!RutinasBaseDatos::GraboRecordset(destino, false, tituloGrabacion, cn))
                return false;
        }
        if (acompanio) {
            motivo = acompanio();
            if (!motivo.isEmpty())
                return true;
        }
        if (!transaccion.commit())
            return false;
        // Set after the commit and counted outside the attempts, so a retried row counts once.
        // When just the companion wrote, `graba` is false and the row brings neither novelty nor
        // count.
        escrita = graba;
        if (graba)
            novedad = existe ? QStringLiteral("Actualizacion") : QStringLiteral("Alta");
        return true;
    });
    if (!grabada) {
        // Declined after its failure: the run stops at this row.
        detengo = true;
        return QStringLiteral("No grabado: ") + cn.ErrDescription();
    }
    if (!motivo.isEmpty())
        return QStringLiteral("No grabado: ") + motivo;
    if (escrita)
        ++(novedad == QLatin1String("Alta") ? altas : modificados);
    return novedad;
}

} // namespace Consolidador
