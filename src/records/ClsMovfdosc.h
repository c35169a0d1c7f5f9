#pragma once

#include "ClavesDocumento.h"

#include <optional>

// The header of a fund movement (table MOVFDOSC), keyed by date, movement code, branch, number
// and letter, and the operations on a whole movement: deleting or annulling it with its values
// undone, purging it, and giving it a new key. FILLER carries two instructions, never written
// as such: "NOMOD" (the update rewrites the texts only, without stamp) and "**ANULAR**"
// (Borrar keeps the header with its new text).
class ClsMovfdosc final : public ClaveMovimientoFondos
{
public:
    ClsMovfdosc();

    QString Texto() const { return textoDe(4); }
    void setTexto(const QString &v) { asigno(4, v); }
    QString Cod() const { return textoDe(5); }
    void setCod(const QString &v) { asigno(5, v); }
    QString Letra() const { return textoDe(6); }
    void setLetra(const QString &v) { asigno(6, v); }
    QString ORIGMOV() const { return textoDe(7); }
    void setORIGMOV(const QString &v) { asigno(7, v); }
    QDateTime FECALTA() const { return valor(8).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(8, v); }
    QString USUARIO() const { return textoDe(9); }
    void setUSUARIO(const QString &v) { asigno(9, v); }
    QDateTime FECMODI() const { return valor(10).toDateTime(); }
    void setFECMODI(const QDateTime &v) { asigno(10, v); }
    QString USRMODI() const { return textoDe(11); }
    void setUSRMODI(const QString &v) { asigno(11, v); }
    QString GENERADO() const { return textoDe(12); }
    void setGENERADO(const QString &v) { asigno(12, v); }
    QString FILLER() const { return textoDe(13); }
    void setFILLER(const QString &v) { asigno(13, v); }

    bool Leer(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
              const QString &IDNumero = {}, const QString &IDLetra = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
                const QString &IDNumero = {}, const QString &IDLetra = {},
                bool MensajeExistente = false);
    // The header only.
    bool Eliminar(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
                  const QString &IDNumero = {}, const QString &IDLetra = {});
    // Deletes the movement's lines, each after undoing its value; then annuls the header (FILLER
    // "**ANULAR**": its Texto written), deletes it (BajaCabeza) or leaves it. Stops at the first
    // failure, for the caller's transaction to roll back.
    bool Borrar(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                const QString &IDNumero, const QString &IDLetra, bool BajaCabeza);
    // Deletes lines and header; the values stay.
    bool Depurar(const QDate &IDFecha, const QString &IDCodigo = {}, const QString &IDCasa = {},
                 const QString &IDNumero = {}, const QString &IDLetra = {});
    // Moves header and lines to the new key, with the values that name the movement as the one
    // that brought them in or took them out.
    bool Renumerar(const QDate &IDFechaAnterior, const QString &IDCodigoAnterior,
                   const QString &IDCasaAnterior, const QString &IDNumeroAnterior,
                   const QString &IDLetraAnterior, const QDate &IDFecha, const QString &IDCodigo,
                   const QString &IDCasa, const QString &IDNumero, const QString &IDLetra);
    // Its statements, in order, with their values and titles, for a caller that runs them among
    // its own in one transaction.
    struct Sentencia
    {
        QString texto;
        QVariantList valores;
        QString titulo;
    };
    static std::vector<Sentencia>
    SentenciasRenumerar(const QDate &IDFechaAnterior, const QString &IDCodigoAnterior,
                        const QString &IDCasaAnterior, const QString &IDNumeroAnterior,
                        const QString &IDLetraAnterior, const QDate &IDFecha,
                        const QString &IDCodigo, const QString &IDCasa, const QString &IDNumero,
                        const QString &IDLetra);

    // The letter the fund movement of a voucher (its date, code and 12-digit number) is stored
    // under: the voucher's own, else that of invoices ("F"), which movements of vouchers of other
    // letters were stored with; empty when there is none; nothing when the database refused the
    // read (the caller says so, as of a row deleted meanwhile).
    static std::optional<QString> LetraDelComprobante(clsConexion &cn, const QDate &fecha,
                                                      const QString &codigo, const QString &numero,
                                                      const QString &letra, const QString &titulo);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;
    bool EscriboEnActualizacion(int columna) const override;
    bool SelloActualizacion() const override;

private:
    bool sinModificacion() const;
};
