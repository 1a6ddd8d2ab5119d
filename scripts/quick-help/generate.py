#!/usr/bin/env python3
"""Writes the quick-help tip files resources/Help/<language>.HPT from topics.py (window, command
and grid topics), control_topics.py (the topics of single controls) and the language files: a
control topic may start with "{}", the control's captions, or name a caption "{N}" by its text
number, so the topics follow the captions of each language file. Run it after a topic or a
caption changed; the tip-file tests of the ui suite check the result."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from topics import *  # noqa: E402,F401,F403
import control_topics  # noqa: E402

WT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
def ini(path):
    d={}
    try:
        for line in open(path,encoding='utf-8-sig'):
            m=re.match(r'^\s*(\d+)\s*=(.*)$',line.rstrip('\n'))
            if m and m.group(1) not in d: d[m.group(1)]=m.group(2).strip()
    except FileNotFoundError: pass
    return d
LANGS=[(name, WT+'/resources/language/%s.ini' % name) for name in LANGUAGES]
CH = [("ChannelName",20001,'T'),("ReceiveFrequency",20010,'T'),("TransmitFrequency",20011,'T'),("CorrectFrequency(Hz)",20012,'T'),
 ("ChannelType",20020,'C'),("TransmitPower",20021,'C'),("WideNarrow",20022,'C'),("TXPermit",20027,'C'),("ScanList",20036,'C'),
 ("AUTOROAMINGEX",20156,'C'),("APRSReportType",20153,'C'),("AnalogAPRSPTTMode",20151,'C'),("DigitalAPRSPTTMode",20152,'C'),
 ("ReportChannel",20154,'C'),("CTCSS/DCSDecode",20023,'C'),("CTCSS/DCSEncode",20024,'C'),("SquelchMode",20028,'C'),
 ("OptionalSignal",20029,'C'),("DTFMID",20030,'C'),("2ToneID",20031,'C'),("5Tone ID",20032,'C'),("PTTID",20033,'C'),
 ("2ToneDecode",20150,'C'),("DMR/RadioID",20026,'C'),("ColorCode",20034,'C'),("Slot",20035,'C'),("ReceiveGroupList",20037,'C'),
 ("DigitalEncryption",20038,'C'),("EncryptionType",20158,'C'),("CustomCTCSS",20002,'T'),("TXProhibit",20040,'S'),("DigAPRSRx",20044,'S'),
 ("TalkAround",20047,'S'),("Alone",20048,'S'),("ThroughMode",19900,'S'),("Reverse",20041,'S'),("SimplexTDMA",19901,'S'),
 ("TDMAAdaptive",20043,'S'),("CallConfirmation",20046,'S'),("Ranging",20049,'S')]
def catalogue():
    s=open(WT+'/src/app/windows/settings/option_catalogue.cpp').read()
    rows=re.findall(r'(?:Plain\(|\{)(\d+),\s*"([^"]+)",.*?"([^"]*)"\)?\}?,\s*\n', s, re.S)
    m={135:302001,136:302002,137:302006,138:302009,139:302010,140:302011}
    out=[]
    for l,n,k in rows:
        l=int(l)
        if k: out.append((k, m.get(l, 30120+l if l<80 else 39020+l),'C'))
    return out
LIMITS=["VFOScanStartUHF","VFOScanEndUHF","VFOScanStartVHF","VFOScanEndVHF","Min Freq.ofAutoRepeater (VHF)","MaxFreq.ofAutoRepeater (VHF)",
 "MinFreq.ofAutoRepeater(UHF)","MaxFreq.ofAutoRepeater(UHF)","Min Freq.ofAutoRepeater (VHF)","Min Freq.ofAutoRepeater (VHF)",
 "Min Freq.ofAutoRepeater (VHF)","Min Freq.ofAutoRepeater (VHF)"]
TONES=["FirstTone","SecondTone","ThirdTone","FourthTone","FifthTone"]
def settings_controls():
    items=[("TAB%d"%i,39400+i,'TAB') for i in range(16)]
    items+=[("Power-onDisplayChar",30101,'T'),("Power-onPasswordChar",30102,'T'),("GPSTemplateInform",39109,'T')]
    items+=[(k,30104+i,'T') for i,k in enumerate(LIMITS)]
    items+=[(k,39312+i,'T') for i,k in enumerate(TONES)]
    items+=catalogue()
    merged={}; order=[]
    for k,lab,kind in items:
        if k not in merged: merged[k]=(kind,[]); order.append(k)
        if lab not in merged[k][1]: merged[k][1].append(lab)
    return [(k,merged[k][0],merged[k][1]) for k in order]
SUFFIXES=('EN','ZH','TW','DE','RU','ES')
def written(li, family):
    """The written topics of a family ("CHANNEL", "SETTINGS" ...) in language li."""
    return getattr(control_topics, '%s_%s' % (family, SUFFIXES[li]), {})
def controls(texts, eng, li, items, family):
    kinds={'C':CHOICE,'S':SWITCH,'T':TEXTBOX,'TAB':TAB}
    own=written(li, family)
    out=[]
    for k,kind,labels in items:
        if k in own and '{}' not in own[k]:
            out.append((k, own[k])); continue
        names=[]
        for lab in labels[:3]:
            t=texts.get(str(lab)) or eng.get(str(lab)) or ''
            t=t.replace('&','')
            if t and t not in names: names.append(t)
        # A written topic with "{}" starts with the captions as this language's file has them.
        out.append((k, (own[k] if k in own else kinds[kind][li]).format(' / '.join(names))))
    return out
def build(li, texts, eng):
    def lang(text):
        # "{20027}" in a written topic is the caption with that text number in this language.
        return re.sub(r'\{(\d+)\}', lambda m: (texts.get(m.group(1)) or eng.get(m.group(1)) or '').replace('&',''), text)
    # nodes: list of [name,text,next,first]
    nodes=[]
    def add(name,text):
        text=lang(text)
        assert '"' not in text and '"' not in name, (name,text)
        nodes.append([name,text,-1,-1]); return len(nodes)-1
    def chain(parent, kids):
        prev=None
        for name,text in kids:
            i=add(name,text)
            if prev is None: nodes[parent][3]=i
            else: nodes[prev][2]=i
            prev=i
    def nest(parent, topics):
        # topics: key -> text, or key -> (text, {child key: text})
        flat=[(k,v if isinstance(v,str) else v[0]) for k,v in topics.items()]
        chain(parent, flat)
        child=nodes[parent][3]
        for k,v in topics.items():
            if not isinstance(v,str): chain(child, list(v[1].items()))
            child=nodes[child][2]
    main=add("Main",MAIN[li])
    chain(main,[(n,t[li]) for n,t in MAIN_CHILDREN])
    prevtop=main
    chitems=[(k,kind,[lab]) for k,lab,kind in CH]
    for n,t in WINDOWS:
        w=add(n,t[li]); nodes[prevtop][2]=w; prevtop=w
        if n=="FrmChannelInformation": chain(w,controls(texts,eng,li,chitems,'CHANNEL'))
        if n=="FrmOptSetting": chain(w,controls(texts,eng,li,settings_controls(),'SETTINGS'))
        if n in EDITOR_CONTROLS:
            own=written(li, EDITOR_FAMILIES.get(n, ''))
            # "{}" in a written topic stands for the caption the older topic starts with.
            caption=lambda t: re.split('[:：]', t, maxsplit=1)[0]
            chain(w,[(k,own.get(k, t[li]).replace('{}', caption(t[li]))) for k,t in EDITOR_CONTROLS[n]])
        if n in NESTED_FAMILIES: nest(w, written(li,NESTED_FAMILIES[n]) or written(0,NESTED_FAMILIES[n]))
    # Windows whose topics live only in control_topics (English where a language has none).
    for n,family in (("FrmRadioID","RADIO_ID"),("FrmFMChannel","FM"),("FrmEncryptCode","ENCRYPT_CODE"),
                     ("FrmEncryptKey","ENCRYPT_KEY"),("FrmPositionZone","POSITION_ZONE")):
        own=written(li,family) or written(0,family)
        w=add(n,own[n]); nodes[prevtop][2]=w; prevtop=w
        chain(w,[(k,t) for k,t in own.items() if k!=n])
    lines=["%d,%d"%(len(nodes),len(nodes))]
    for i,(name,text,nx,fc) in enumerate(nodes):
        lines.append('%d,"%s","%s",0,%d,0,%d,0'%(i,name,text,nx,fc))
    return '\n'.join(lines)+'\n'
NESTED_FAMILIES={"FrmAlarmSetting":"ALARM","FrmAPRS":"APRS","FRMTalkAlias":"TALKER_ALIAS","FrmHotKey":"ONE_TOUCH"}
EDITOR_FAMILIES={"FrmZone":"ZONE","FrmScan":"SCAN","Frmxwanderch":"ROAMING_CHANNEL"}
eng=ini(LANGS[0][1])
for li,(name,path) in enumerate(LANGS):
    if not os.path.exists(path):
        print('no language file, no tips:', name)
        continue
    open(WT+'/resources/Help/%s.HPT'%name,'w',encoding='utf-8',newline='').write(build(li,ini(path),eng))
